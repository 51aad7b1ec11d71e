// SPDX-License-Identifier: MIT
#include "weblinks.h"

#include "productsettings.h"

#include <QUrlQuery>

namespace {

QUrl SitePage(const char* path)
{
    QUrl url;
    url.setScheme("http");
    url.setHost(SiteHost);
    url.setPath(path);  // the home page has no path, not even "/"
    return url;
}

QUrl ShopPartnerLink()
{
    QUrl url;
    url.setScheme("http");
    url.setHost(ShopHost);
    url.setPath("/");
    QUrlQuery query;
    query.addQueryItem("partner", ShopPartner);
    query.addQueryItem("from", ShopFrom);
    url.setQuery(query);
    return url;
}

}  // namespace

QUrl WebLinkAddress(WebLink link)
{
    switch (link) {
    case WebLink::HomePage:
        return SitePage("");
    case WebLink::Forum:
        return SitePage("/talk/");
    case WebLink::HowToBraid:
        return SitePage("/how-to-kumihimo.html");
    case WebLink::VideoLesson:
        return SitePage("/kumihimo-video-urok.html");
    case WebLink::Shop:
        return ShopPartnerLink();
    }
    return {};
}

QString ForumAddressText() { return QString(SiteHost) + "/talk/"; }
