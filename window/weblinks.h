// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>

// The pages the link controls open: four on the maker's site, one partner
// link into the shop.
enum class WebLink { HomePage, Forum, HowToBraid, VideoLesson, Shop };

QUrl WebLinkAddress(WebLink link);

// The forum address as the "О программе" panel shows it.
QString ForumAddressText();
