#pragma once
// quorbel --export DATEI [options of quorbel-cli schaubild] [TERM]: the picture without a window.
#include <QStringList>

// args without the program name. Returns the exit status: 0 written, 1 failed, 2 wrong usage.
int ExportBefehl(const QStringList& args);
