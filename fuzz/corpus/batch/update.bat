@echo off
taskkill /im vornel /f
del /f /q update.zip
del %0
