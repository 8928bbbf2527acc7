#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TK_Kolvex;

// What the editor frames of the user interface need of model classes of other subsystems
// beyond their properties. The owning model class implements the interface next to its
// TK_Kolvex base; a frame finds it with dynamic_cast on the object it is bound to (or on an
// ancestor), so neither side includes the other. An object without the interface simply
// offers nothing of it.

// A favoured web address: its method-name entry (a TKClass_StringResourceEntry it owns).
class IKolvexWebPortalMethodName {
public:
    virtual TK_Kolvex* GetWebPortalMethodName() const = 0;

protected:
    ~IKolvexWebPortalMethodName() = default;
};
