// SPDX-License-Identifier: MIT
// Web links and their hover colour.
#include "tform1.h"

#include "platformservices.h"
#include "tlabel.h"

// Whether a browser opened is not known and not asked.
void TForm1::OpenWebPage(WebLink link) { platform_.OpenWebPage(WebLinkAddress(link)); }

void TForm1::ShowLinkAsHovered(TLabel* link) { link->SetFontColor(clBlue); }

void TForm1::ShowLinkAsNormal(TLabel* link) { link->SetFontColor(clWindowText); }
