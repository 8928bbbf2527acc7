// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Samples.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/UGL_Model.h"

void TKClass_UGL_Samples::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Sample>());
}

TKClass_UGL_Sample* TKClass_UGL_Samples::Sample(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Sample>(CollectionItemClass(index));
}

TKClass_UGL_Sample* TKClass_UGL_Samples::AddSample()
{
    return ObjectAs<TKClass_UGL_Sample>(AddClassToCollection(ClassOf<TKClass_UGL_Sample>()));
}

// Compares case-sensitively, unlike FindLayerByFromDepth of the sample data; with duplicates the
// first in the list wins.
TKClass_UGL_LayerData* TKClass_UGL_Samples::GetLayerDataFromSample(const QString& INVID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_UGL_Sample* sample = Sample(i); sample && sample->INVID() == INVID)
            return sample->GetLayerData();
    }
    return nullptr;
}

void TKClass_UGL_Samples::ChangeINVID(const QString& NewPRJID, qint32 NewLOCID)
{
    // Width 4 is a minimum filled with zeros: "ABC123" and 42 give "ABC1230042". The 16-character
    // layout holds only for a project id of six characters and a number of at most four digits.
    const QString prefix = NewPRJID + QStringLiteral("%1").arg(NewLOCID, 4, 10, QChar(u'0'));
    for (qsizetype i = 0; i < Count(); ++i) {
        // mid counts from 0, so position 10 is character 11: "XYZ0010007SPT003" keeps "SPT003" and
        // becomes "ABC1230042SPT003". An INVID of ten characters or fewer keeps nothing and
        // becomes the prefix alone.
        if (TKClass_UGL_Sample* sample = Sample(i))
            sample->SetINVID(prefix + sample->INVID().mid(10, 6));
    }
}

QString TKClass_UGL_Samples::UserClassName() const { return GetResMessage(1069); }
qint32 TKClass_UGL_Samples::ClassImageIndex() const { return 77; }
quint16 TKClass_UGL_Samples::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_Samples::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // Runs first so that the values set below are the ones that remain.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.CollectionClass = ClassOf<TKClass_UGL_Sample>();
    options.PropsMsg = UGLChangeCode;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TKClass_UGL_Samples::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info) { info = TTK_ClipboardInfo(); }
