#pragma once

#include "core/model/TK_Stream.h"   // TKRect

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QImage;
class TK_Kolvex;
class TKClass_GraphicLayers;
class TKClass_GraphicPage;
class TKClass_LoadedKolvexObject;

// The sub-objects of the graphic document that this library's classes find by ident: the
// quick-view configuration and the extra configuration.
constexpr quint8 GraphicDocumentQVConfigIdent = 10;
constexpr quint8 GraphicDocumentExtConfigIdent = 11;
// The drawing layers and the page of a graphic document.
constexpr quint8 GraphicDocumentLayersIdent = 4;
constexpr quint8 GraphicDocumentPageIdent = 5;

// What the configuration objects of a graphic document ask of the document that holds them
// (class id 135): the document implements this interface beside its model class, and the
// objects find it on their nearest ancestor of the document's class. Until the document answers
// with its own operations, the answers are none and empty.
class IKolvexGraphicDocumentData {
public:
    // The object that handles the quick-view setting in the document: the document itself or the
    // element concerned; none here.
    virtual TK_Kolvex* QView_GetQVClassHandler(TK_Kolvex* QVSetting);
    // The folder of the file the document comes from (its quick-view layout list, its parent
    // layout list, else its own file), with a trailing "/"; empty here and for a new document.
    virtual QString GetGraphSourceFolder() const;
    // The loaded object of the document's first object frame; none here. Not owned by the caller.
    virtual TKClass_LoadedKolvexObject* GetFirstFrameObject();
    // The document is a layout, a quick layout; false here.
    virtual bool IsLayoutDocument() const;
    virtual bool IsQuickLayoutDocument() const;
    // Unite the rectangle (1/10 mm) into the old or the new area to repaint, empty the new one;
    // nothing here.
    virtual void UniteUpdateRectOld(const TKRect& Rect);
    virtual void UniteUpdateRectNew(const TKRect& Rect);
    virtual void ClearUpdateRectNew();
    // The back-buffer image that moved elements are drawn over (device pixels); none here. Not
    // owned by the caller.
    virtual QImage* FaksScreenBufferImage();

protected:
    ~IKolvexGraphicDocumentData() = default;
};

// The interface of the graphic document that holds the object (its nearest ancestor of class id
// 135); none outside a document or when the document does not offer it.
IKolvexGraphicDocumentData* GraphicDocumentDataOf(const TK_Kolvex* Object);
// The layers and the page of the graphic document that holds the object; none outside one.
TKClass_GraphicLayers* GraphicDocumentLayersOf(const TK_Kolvex* Object);
TKClass_GraphicPage* GraphicDocumentPageOf(const TK_Kolvex* Object);
