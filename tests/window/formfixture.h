// SPDX-License-Identifier: MIT
#pragma once

#include "fakeplatform.h"
#include "tform1.h"

#include <QTest>
#include <QWidget>

// A main window on a stand-in desktop, shown and ready for input.
struct FormFixture {
    FakePlatform platform;
    TForm1 form{platform};

    FormFixture()
    {
        form.show();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(&form);
    }

    // A point of the client area in the window's own coordinates.
    QPoint WindowPoint(QPoint client) const { return form.Client()->mapTo(&form, client); }

    // The control the desktop would hand a press at this client-area point.
    QWidget* ControlAt(QPoint client) const { return form.Client()->childAt(client); }
};
