// Preview holders and previews. Each store edition has one hidden holder window that keeps
// the code generated last in any generator window of that edition, next to the edition's
// PreviewSkeleton (a saved shop decoration page holding the edition's PreviewMarker once).
// A Generate loads the holder and stores its code there; a preview puts that code in place
// of the marker, writes the page to "预览.html" in the private temporary folder, opens it
// with the shell and unloads the holder. Whether the holder is loaded is what tells a
// preview that code is waiting.
#pragma once

#include "engine/edition.h"
#include "platform/text/text.h"

namespace vornel {

// The page: every occurrence of `marker` in `skeleton` replaced by `code`, case-sensitive;
// the inserted code is not searched again.
Text BuildPreviewPage(const Text& skeleton, const Text& marker, const Text& code);
// GetSpecialFolder(11) + "预览.html"; empty when there is no temporary folder.
Text PreviewFilePath();

// The sample pictures the program carries, for the browser: no server holds a sample
// address, so every registered sample address that `code` names is written as a copy into
// `folder` + "vornel-samples\" (a folder beside the preview page) and the code refers to that
// copy by the relative address "vornel-samples/s<16 hex digits>.<png|gif|jpg>". An address
// whose copy cannot be written stays as it is. Only the preview page gets this code; the
// clipboard and the holder keep the sample addresses the seller replaces.
Text LocaliseSamplePictures(const Text& code, const Text& folder);

// Writes the page (`skeleton` with every `marker` replaced by `code`, its sample pictures
// localised) to PreviewFile and opens it with the shell. When the page cannot be written
// nothing is opened (an earlier page would show as if it were current) and a message box
// says so; false then.
bool ShowPreviewPage(const Text& skeleton, const Text& marker, const Text& code);

// The preview routine of an edition: builds the page from the loaded holder, writes it and
// opens it, then unloads the holder. When the page cannot be written nothing is opened (an
// earlier page would show as if it were current), a message box says so and the holder keeps
// its code for another try. False when the holder is not loaded or the page was not written.
bool PreviewEdition(StoreEdition edition);
void PreviewProEdition();
void PreviewTmallEdition();
void PreviewBasicEdition();

// What "效果预览" of every generator window does: the edition's preview when its holder is
// loaded, otherwise GenerateFirstNotice, modal.
void ShowEditionPreview(StoreEdition edition);

// Loads the edition's holder (hidden; a loaded one is reused) and stores `code` in it.
void StoreGeneratedCode(StoreEdition edition, const Text& code);

// The delivery at the end of every Generate: the code goes to the clipboard and into the
// edition's holder, then GeneratedNotice is shown modally. When the clipboard cannot be set
// a message box says so instead of the success notice (the holder has the code all the same).
void DeliverGeneratedCode(StoreEdition edition, const Text& code);

}  // namespace vornel
