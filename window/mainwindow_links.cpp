// SPDX-License-Identifier: MIT
// Web links and their hover colour.
#include "mainwindow.h"

#include "platformservices.h"
#include "textlabel.h"

// Whether a browser opened is not known and not asked.
void MainWindow::OpenWebPage(WebLink link) { platform_.OpenWebPage(WebLinkAddress(link)); }

void MainWindow::ShowLinkAsHovered(TextLabel* link) { link->SetFontColor(clBlue); }

void MainWindow::ShowLinkAsNormal(TextLabel* link) { link->SetFontColor(clWindowText); }
