// SPDX-License-Identifier: MIT
// Precompiled for the targets that see Qt Widgets: its most used headers.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>
