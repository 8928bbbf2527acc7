#pragma once

#include "queries/frames/FRM_KQTemplateDestFields.h"

// The destination fields of a map-layer template in a graphic's frame queries: project id,
// number and identifier.
class TKFRM_GISQueryTemplateDestFields : public TKQTemplateFieldsFrame {
    TK_DECLARE_FRAME(TKFRM_GISQueryTemplateDestFields, TKQTemplateFieldsFrame)
public:
    explicit TKFRM_GISQueryTemplateDestFields(QWidget* owner);
};
