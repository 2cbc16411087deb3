// The character type the program runs with.
#pragma once

namespace vornel {

// Makes the process environment give a UTF-8 character type (LC_CTYPE) whatever the session
// set: with no locale at all, "C" or "POSIX", a locale of another code set, or one this system
// does not have, LC_CTYPE becomes a UTF-8 locale of this system ("C.UTF-8" where there is
// one). Every other category keeps what the session gave it (also through LC_ALL) wherever
// that loads, and takes the UTF-8 locale where it does not: the C library's
// setlocale(LC_ALL, "") fails as a whole, leaving the ASCII character type, as soon as one
// category names a locale it cannot load. LANG and LANGUAGE stay as they are. Call it before
// the toolkit starts: the toolkit and the browser engine's processes read the environment,
// and the engine turns file names into text by the character type. Where the system has no
// UTF-8 locale at all, the character type stays as the session gave it where that loads and
// any category that does not load becomes "C".
void UseUtf8CharacterType();

}  // namespace vornel
