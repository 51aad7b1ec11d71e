// SPDX-License-Identifier: MIT
// Precompiled for the targets that see Qt Gui: its most used headers.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
