#pragma once

#include <QtCore/QString>

class TK_Kolvex;
class TKClass_PaperSize;

// The page parameters of a graphic page as the paper-size frame needs them. The graphic document
// model implements the interface on its page-parameter class, which owns the paper-size list the
// frame edits; FindOwningPageParams finds them among the list's ancestors.
class IKolvexPageParams {
public:
    // The page's current paper size (owned by the page parameters).
    virtual TKClass_PaperSize* PagePaperSize() const = 0;
    // The page's current size in x and y, 1/10 mm.
    virtual qint32 PageSizeX() const = 0;
    virtual qint32 PageSizeY() const = 0;
    // Remembers the size and paper size as the previous ones (for a later comparison).
    virtual void SetOldPaperSize(qint32 sizeX, qint32 sizeY, const TKClass_PaperSize* paperSize) = 0;
    // The page's paper size is turned (wider than high).
    virtual bool IsLandscape() const = 0;
    // Turns the page's paper size upright or landscape; whether that changed it.
    virtual bool SetPageAlign(bool landscape) = 0;
    // The identifier a paper size is found by in a list: its name here (the graphic document's
    // page parameters answer its Ident).
    virtual QString PaperSizeIdent(const TKClass_PaperSize* paperSize) const;

protected:
    ~IKolvexPageParams() = default;
};

// The nearest ancestor of the object (not the object itself) that is page parameters; none.
IKolvexPageParams* FindOwningPageParams(const TK_Kolvex* object);
