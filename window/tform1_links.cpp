// SPDX-License-Identifier: MIT
// Web links, their hover colour, and exit.
#include "tform1.h"

#include "platformservices.h"
#include "tlabel.h"
#include "weblinks.h"

void TForm1::Label1Click(QObject*) { platform_.OpenWebPage(WebLinkAddress(WebLink::HomePage)); }
void TForm1::Label5Click(QObject*) { platform_.OpenWebPage(WebLinkAddress(WebLink::Forum)); }
void TForm1::N6Click(QObject*) { platform_.OpenWebPage(WebLinkAddress(WebLink::HowToBraid)); }
void TForm1::N9Click(QObject*) { platform_.OpenWebPage(WebLinkAddress(WebLink::VideoLesson)); }
void TForm1::Image1Click(QObject*) { platform_.OpenWebPage(WebLinkAddress(WebLink::Shop)); }

void TForm1::Label1MouseEnter(QObject*) { Label1->SetFontColor(clBlue); }
void TForm1::Label1MouseLeave(QObject*) { Label1->SetFontColor(clWindowText); }
void TForm1::Label5MouseEnter(QObject*) { Label5->SetFontColor(clBlue); }
void TForm1::Label5MouseLeave(QObject*) { Label5->SetFontColor(clWindowText); }

// Closes as the close box does: nothing is asked and nothing saved.
void TForm1::N7Click(QObject*) { close(); }
