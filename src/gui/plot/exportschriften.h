#pragma once
// The fonts of a picture export. The system's font configuration (dozens of rule files, every
// installed font listed) costs a picture process more than drawing the picture; the labels
// need one family.

// Call before QGuiApplication exists. Makes DejaVu Sans, regular and bold, the only fonts,
// read from the system's font cache, rendered as the usual desktop does (antialiased, slight
// hinting). False, and nothing changed, when those font files are not installed: then the
// system's configuration applies as before.
bool ExportSchriftenEinrichten();
