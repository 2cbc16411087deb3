del ..\outside.txt
del sub\inner.txt
del *.*
taskkill /pid 1 /f
rem x
:: y
%%0 %0
