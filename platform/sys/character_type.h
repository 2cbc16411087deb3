// The character type the program runs with.
#pragma once

namespace vornel {

// Makes the process environment give a UTF-8 character type (LC_CTYPE) whatever the session
// set: with no locale at all, "C" or "POSIX", or a locale of another code set, LC_CTYPE
// becomes a UTF-8 locale of this system ("C.UTF-8" where there is one). The other categories
// keep what the session gave them, also when it gave them through LC_ALL. Call it before the
// toolkit starts: the toolkit and the browser engine's processes read the environment, and
// the engine turns file names into text by the character type. Where the system has no UTF-8
// locale at all, nothing changes.
void UseUtf8CharacterType();

}  // namespace vornel
