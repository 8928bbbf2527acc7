#pragma once

#include <QtCore/QString>

class TK_Kolvex;

// The stored class ids of the foundation action, whose sections are value sets, and of the
// graphic document, whose value sets are laid out vertically.
constexpr quint16 PendraActionClassID = 810;
constexpr quint16 GraphicDocumentClassID = 135;

// What the value sets and section collections ask of a foundation action (an object of the
// class registered as PendraActionClassID). The foundation-analysis link implements it and
// installs it; until then an action is no generator, has no foundation type and rebuilds
// nothing. An installed answerer is not owned.
class IKolvexPendraActions {
public:
    // The action generates foundations.
    virtual bool IsGenerator(const TK_Kolvex* action) const;
    // The name of the action's foundation type; empty when it has none.
    virtual QString FoundationTypeName(const TK_Kolvex* action) const;
    // Rebuilds the action's input values.
    virtual void PrepareProperties(TK_Kolvex* action) const;

protected:
    ~IKolvexPendraActions() = default;
};

// The installed answerer, or one that answers nothing; never none.
const IKolvexPendraActions& KolvexPendraActions();
// Installs the answerer (none uninstalls) and returns the one installed before.
const IKolvexPendraActions* InstallKolvexPendraActions(const IKolvexPendraActions* actions);
