// SPDX-License-Identifier: MIT
#pragma once

#include "designlayout.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "screencolor.h"
#include "shapewidget.h"

#include <QAction>
#include <QTest>
#include <QWidget>

// The colour a shape shows in its middle: what the user sees of its colour.
inline QColor PaintedColour(QWidget* shape)
{
    return shape->grab().toImage().pixelColor(shape->rect().center());
}

// Whether some stroke of a label's text covers a whole pixel in this colour.
inline bool TextPaintedIn(QWidget* label, TColor colour)
{
    const QImage image = label->grab().toImage();
    const QRgb wanted = ScreenColor(colour).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

// A main window on a stand-in desktop, shown and ready for input.
struct FormFixture {
    FakePlatform platform;
    MainWindow form{platform};

    // A window never shown would let every check of what it paints or takes pass
    // or fail for the wrong reason: the run stops.
    FormFixture()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("The window was not shown");
    }

    // A point of the client area in the window's own coordinates.
    QPoint WindowPoint(QPoint client) const { return form.centralWidget()->mapTo(&form, client); }

    // The control the desktop would hand a press at this client-area point.
    QWidget* ControlAt(QPoint client) const { return form.centralWidget()->childAt(client); }

    // A component of the window by its form name. A form without it fails the
    // whole run at once: no check after it could mean anything.
    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* component = form.findChild<T*>(name);
        if (!component)
            qFatal("The window has no %s named %s", T::staticMetaObject.className(),
                   qPrintable(name));
        return component;
    }

    // Cell n and thread t's marker, by the numbers the design's layout gives them.
    ShapeWidget* Cell(int n) const { return Find<ShapeWidget>(CellShape(n).name); }
    ShapeWidget* Marker(int t) const { return Find<ShapeWidget>(MarkerShape(t).name); }
    QAction* MenuItem(const QString& name) const { return Find<QAction>(name); }
};
