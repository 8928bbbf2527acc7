#pragma once

// STORED FORMAT: the link type is stored as a byte with every portal link. A change needs a
// round-trip test.

#include <QtCore/QtGlobal>

// What a portal link of an element does when it is followed.
enum TKLinkType : quint8 {
    klinkt_None,
    klinkt_GetPortalPage,
    klinkt_GoToPage,
    klinkt_GoToURL,
    klinkt_GetPortalReport,
    klinkt_ShowDocument,
    klinkt_GetPortalData,
};
