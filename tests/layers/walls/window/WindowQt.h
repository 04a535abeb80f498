#pragma once
// The stand-in platform's Qt face: a Qt type, for what links walls_window_qt alone.
#include <QWidget>

QWidget* MakeWindow();
