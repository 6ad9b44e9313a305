#pragma once
// The one-character key of the module opened last from the start window
// ("s" plot, "3" 3D drawing, "l", "q", "g", "k", "a" task window modes, ...).
// The graph window, the 3D window and the task window read it.

// ' ' until a module has been opened.
char& Modulkennung();
