#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TK_Kolvex;
class TKClass_LoadedKolvexObject;

// The sub-objects of the graphic document that this library's classes find by ident: the
// quick-view configuration and the extra configuration.
constexpr quint8 GraphicDocumentQVConfigIdent = 10;
constexpr quint8 GraphicDocumentExtConfigIdent = 11;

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

protected:
    ~IKolvexGraphicDocumentData() = default;
};

// The interface of the graphic document that holds the object (its nearest ancestor of class id
// 135); none outside a document or when the document does not offer it.
IKolvexGraphicDocumentData* GraphicDocumentDataOf(const TK_Kolvex* Object);
