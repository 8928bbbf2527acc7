/*
 * Drives the conversion of one coded field text of a layer into SEP3 code. RunEntryPoint selects
 * the dictionary, prepares the text, runs one of three passes and turns exceptions into an entry
 * of the error list plus an error number. A pass parses FInpString into m_Tree, lets the rules
 * edit that tree and writes it back as the main layer's text; the modify and full passes write
 * only when the check ends with error 0. Tree, splitter and statistic are reused by the next call,
 * while sub-layers and messages carry over from field to field until emptied.
 */
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "core/messages/EKolvexError.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepConverterMessages.h"
#include "layers/sep3/SepTreeNodes.h"
#include "tables/KolvexTableServices.h"

#include <exception>

namespace SepKolvexTreeConverter_impl {
namespace {

constexpr quint16 kMsgNoDictionary = 1861;
constexpr quint16 kMsgSubLayersSuppressed = 9299;
// The error number of a pass that failed with a foreign exception.
constexpr quint16 kMsgForeignFailure = 2000;

bool noSubLayerField(const QString& descriptor)
{
    return descriptor == QStringLiteral("S3FARBE") || descriptor == QStringLiteral("S3ZUSAT")
           || descriptor == QStringLiteral("S3BSBG");
}

} // namespace
} // namespace SepKolvexTreeConverter_impl

// ---- TSchicht ----

TSchicht::TSchicht(TLayerType ALayerType)
    : m_LayerType(ALayerType)
{
}

TSchicht::~TSchicht() = default;

void TSchicht::Clear()
{
    m_Schicht.clear();
    m_Errata.Clear();
}

// The match is by prefix and the first hit wins, so no key may be the beginning of another one.
qsizetype TSchicht::GetWBLinkIndex(const QString& AWBLink)
{
    for (qsizetype i = 0; i < m_Errata.Count(); ++i) {
        if (m_Errata.Strings(i).startsWith(AWBLink))
            return i;
    }
    return m_Errata.Add(AWBLink);
}

void TSchicht::AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText)
{
    const qsizetype index = GetWBLinkIndex(AWBLink);
    const QString entry = m_Errata.Strings(index);
    // With linker ",", the key "P:" first becomes "P:a" and then "P:a,b"; the comparison with the
    // bare key keeps a linker from following the key directly.
    m_Errata.SetStrings(index, entry == AWBLink ? QString(entry + AText) : QString(entry + ALinker + AText));
}

// ---- TSubSchicht ----

TSubSchicht::TSubSchicht()
    : TSchicht(ltSubLayer)
{
}

TSubSchicht::~TSubSchicht() = default;

void TSubSchicht::SetTreeAndNode(const TKClass_KolvexTreeNode* ANode)
{
    m_TreeNode.reset();
    if (!ANode)
        return;
    TKOwned<TK_Kolvex> copy = ANode->CreateCopy();
    // Detached from the source parent, the copy can outlive the tree it was taken from.
    copy->ParentKolvex = nullptr;
    m_TreeNode.reset(static_cast<TKClass_KolvexTreeNode*>(copy.release()));
}

void TSubSchicht::GetTreeAndNode(TKolvexTreeSEP3& ATreeView, TKClass_KolvexTreeNode*& ANode)
{
    ANode = nullptr;
    if (!m_TreeNode)
        return;
    // Frees the nodes of the tree passed in, so node pointers taken from it earlier must not be
    // used after this call.
    ATreeView.Items()->FreeAll();
    TKClass_KolvexTreeNode* root = ATreeView.Items()->AddChild(nullptr, KolvexSep3Markers::Text(KolvexSep3Markers::Root));
    ANode = ATreeView.Items()->AddChild(root, QString());
    ANode->AssignClass(m_TreeNode.get());
    m_TreeNode.reset();
}

// ---- TSchichtList ----

TSubSchicht* TSchichtList::AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                                      const QString& ADictionary)
{
    auto layer = std::make_unique<TSubSchicht>();
    layer->SetSARTKey(ASartKey);
    layer->SetSchicht(ASubschicht);
    layer->m_FoundBy = ADirection;
    layer->SetSrcFieldDictionary(ADictionary);
    FItems.push_back(std::move(layer));
    // The list keeps ownership. The pointer stays valid while further sub-layers are added,
    // because the vector moves only the owning pointers, and ends with Clear.
    return FItems.back().get();
}

TSubSchicht* TSchichtList::Item(qsizetype AIndex) const
{
    return AIndex >= 0 && AIndex < Count() ? FItems[size_t(AIndex)].get() : nullptr;
}

// ---- TSEP3TreeConverter ----

TSEP3TreeConverter::TSEP3TreeConverter(TKolvexTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                                       TKClass_ObjectConvertOptions* AObjectConvertOptions,
                                       TKClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)
    : m_Tree(ATree)
    , FHauptschicht(std::make_unique<TSchicht>(ltMainLayer))
    , FSvzCodeTransformer(ASvzTransformer)
    , FObjectConvertOptions(AObjectConvertOptions)
    , FWithInterpretation(AWithInterpretation)
    , m_stat(ALayerStatistic)
    , m_Splitter(std::make_unique<TLayerDescriptionSplitter>())
{
    // After this m_stat is never null, which is why the passes write to it without a test.
    if (!m_stat) {
        FOwnStatistic = std::make_unique<TLayerStatistic>();
        m_stat = FOwnStatistic.get();
    }
    FKlarList.SetCaseSensitive(true);
    FErrList.SetCaseSensitive(true);
    FActList.SetCaseSensitive(true);
    // Without a transformer the pair lists stay empty, and CheckMainRock then has no forms to
    // match.
    if (!FSvzCodeTransformer)
        return;
    if (const TKClass_SvzCodeTransformDictionary* pairs = FSvzCodeTransformer->GetDictionary(
            QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("S3PETRO")))
        pairs->GetLists(m_Splitter->Uppers(), m_Splitter->Lowers());
}

// Defined here because destroying the owned statistic needs its complete type, which the header
// only declares.
TSEP3TreeConverter::~TSEP3TreeConverter() = default;

void TSEP3TreeConverter::SetFieldDictionary(const QString& ADescriptor)
{
    FDescriptor = ADescriptor;
    // Null when nothing is registered for the descriptor or the object is of another class;
    // RunEntryPoint tests for this before any pass.
    FDictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(ADescriptor));
}

TKClass_SvzCodeTransformDictionary* TSEP3TreeConverter::Table(const QString& ATypeIn, const QString& ATypeOut) const
{
    return FSvzCodeTransformer ? FSvzCodeTransformer->GetDictionary(ATypeIn, ATypeOut, FDescriptor) : nullptr;
}

void TSEP3TreeConverter::AddLabelled(TStringList& AList, const QString& AText) const
{
    AList.Add(MessageLabel(FDescriptor) + AText);
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                   double AUK)
{
    RunEntryPoint(psPrepare, ADefDict, Inhalt, AOK, AUK);
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                  double AUK)
{
    RunEntryPoint(psModify, ADefDict, Inhalt, AOK, AUK);
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK)
{
    RunEntryPoint(psFull, ADefDict, Inhalt, AOK, AUK);
}

void TSEP3TreeConverter::RunEntryPoint(TPass APass, const QString& ADefDict, const QString& Inhalt, double AOK,
                                       double AUK)
{
    using namespace SepKolvexTreeConverter_impl;
    SetFieldDictionary(ADefDict);
    FInpString = Inhalt;
    if (!FDictionary || !m_Tree) {
        ClearLayerState();
        AddLabelled(FErrList, ConverterMessage(kMsgNoDictionary));
        // Must follow ClearLayerState, which resets the number to 0.
        m_stat->m_HSErrCode = kMsgNoDictionary;
        return;
    }
    try {
        PrepareText(APass);
        switch (APass) {
        case psPrepare:
            RunPreparePass(AOK, AUK);
            break;
        case psModify:
            RunModifyPass(AOK, AUK);
            break;
        case psFull:
            RunFullPass(AOK, AUK);
            break;
        }
    } catch (const std::exception& e) {
        // A rule that fails on a broken text leaves this field without a result, reported.
        FHauptschicht->SetSchicht(QString());
        const auto* error = dynamic_cast<const EKolvexError*>(&e);
        AddLabelled(FErrList, ExceptionMessage(e));
        // An error number of 0 would read as success, so an exception that brings none is recorded
        // as 2000.
        m_stat->m_HSErrCode = error && error->KDError() != 0 ? error->KDError() : kMsgForeignFailure;
    }
}

// Brings FInpString into the form the parser gets. The corrections for S3PETRO work on the
// splitter's codes and are joined back into the text only when something changed; the remaining
// steps work on the text itself.
void TSEP3TreeConverter::PrepareText(TPass APass)
{
    m_Splitter->SetUseBrackets(FDescriptor != QStringLiteral("S3STRAT"));
    m_Splitter->SetText(FInpString);
    if (IsFieldDescriptor(QStringLiteral("S3PETRO"))) {
        TStringList messages;
        if (FObjectConvertOptions && FObjectConvertOptions->CorrectMainRock() && m_Splitter->CheckMainRock(messages))
            FInpString = m_Splitter->GetText();
        // Runs on the codes as CheckMainRock left them, so both corrections end up in the same
        // text.
        if (m_Splitter->CheckUebergang(messages))
            FInpString = m_Splitter->GetText();
        for (qsizetype i = 0; i < messages.Count(); ++i)
            AddLabelled(FActList, messages.Strings(i));
    }
    // The modify pass skips the replacements, masking and normalising below, but the S3PETRO
    // corrections above still apply to it.
    if (APass == psModify)
        return;
    ReplacePhrases(FInpString);
    // Has to come before parsing, so that blanks, commas, hyphens and brackets inside quotes are
    // not taken for structure. The prepare and full passes undo it on the nodes with
    // UnmaskQuotedNodes.
    MaskQuotedText(FInpString);
    ReplaceExactText(FInpString);
    NormaliseText(FInpString);
    // The splitter still holds the codes from before the replacements; setting the text again
    // makes it agree with what is parsed.
    m_Splitter->SetText(FInpString);
}

// Sub-layers and the plain-text, error and action lists are left alone, since they gather over
// several fields of a layer.
void TSEP3TreeConverter::ClearLayerState()
{
    FHauptschicht->Clear();
    m_stat->m_HSErrCode = 0;
    m_stat->m_SubSchichtError.Clear();
}

void TSEP3TreeConverter::ParseMainLayer(double AOK, double AUK)
{
    ClearLayerState();
    m_Tree->CreateTreeSEP3(FDescriptor, FInpString, AOK, AUK, false);
}

void TSEP3TreeConverter::WriteResult()
{
    FHauptschicht->SetSchicht(SubtreeText(m_Tree->Sep3Root()));
}

// Rewrites the tree without the check-and-repair loop, so the result is written without a syntax
// verdict and the error number stays 0 unless a step throws.
void TSEP3TreeConverter::RunPreparePass(double AOK, double AUK)
{
    using namespace SepKolvexTreeConverter_impl;
    ParseMainLayer(AOK, AUK);
    FoldStratigraphicAttributes();
    ReplaceObsoleteCodes();
    UnmaskQuotedNodes();
    const bool petro = IsFieldDescriptor(QStringLiteral("S3PETRO"));
    if (petro) {
        // Counted before soil genesis is inserted and codes are converted, so the number reflects
        // the petrography as it was given.
        m_stat->m_PethHCount = CountMainRocks();
        InsertSoilGenesis();
    }
    ConvertCodes();
    if (!noSubLayerField(FDescriptor))
        DetectSubLayers();
    // When sub-layers were found but must not be extracted, the tree has already lost their text.
    // No result is written: the keep flag tells the caller to retain the original field, and the
    // main layer's text stays empty from ClearLayerState.
    if (FObjectConvertOptions && !FObjectConvertOptions->ExtractSublayers() && m_SubschichtList.Count() > 0) {
        if (petro)
            FOriginal.KeepPetro = true;
        else if (IsFieldDescriptor(QStringLiteral("S3GENES")))
            FOriginal.KeepGenes = true;
        else if (IsFieldDescriptor(QStringLiteral("S3STRAT")))
            FOriginal.KeepStrat = true;
        m_SubschichtList.Clear();
        AddLabelled(FActList, ConverterMessage(kMsgSubLayersSuppressed));
        return;
    }
    ConvertPlainTexts();
    ExtractForeignEntries(*FHauptschicht);
    WriteResult();
}

void TSEP3TreeConverter::RunModifyPass(double AOK, double AUK)
{
    ParseMainLayer(AOK, AUK);
    // False leaves out the soil genesis, code conversion and foreign-entry steps; the tree is only
    // checked and repaired.
    const qint32 error = RepairBySyntax(*FHauptschicht, false);
    m_stat->m_HSErrCode = error;
    if (IsFieldDescriptor(QStringLiteral("S3PETRO"))) {
        // Gathered even when an error remains, so the statistic describes the repaired tree
        // although no result is written.
        CollectCodes(m_stat->m_PetCodes);
        m_stat->m_MainRock = MainRockText();
    }
    if (error == 0)
        WriteResult();
}

void TSEP3TreeConverter::RunFullPass(double AOK, double AUK)
{
    using namespace SepKolvexTreeConverter_impl;
    ParseMainLayer(AOK, AUK);
    FoldStratigraphicAttributes();
    ReplaceObsoleteCodes();
    UnmaskQuotedNodes();
    const bool petro = IsFieldDescriptor(QStringLiteral("S3PETRO"));
    if (petro)
        m_stat->m_PethHCount = CountMainRocks();
    // Here sub-layers leave the tree before the codes are converted, because the conversions run
    // inside RepairBySyntax; the prepare pass converts first. The option to extract sub-layers is
    // not consulted in this pass.
    if (!noSubLayerField(FDescriptor))
        DetectSubLayers();
    ConvertPlainTexts();
    const qint32 error = RepairBySyntax(*FHauptschicht, true);
    m_stat->m_HSErrCode = error;
    if (petro) {
        CollectCodes(m_stat->m_PetCodes);
        m_stat->m_MainRock = MainRockText();
    }
    // On a remaining error the main layer's text stays empty, as ParseMainLayer cleared it.
    if (error == 0)
        WriteResult();
}

bool TSEP3TreeConverter::NodeHasTypeName(TKClass_KolvexTreeNode* ANode, const QString& ATypeName)
{
    if (!m_Tree || !SepTreeNodes::IsCode(ANode))
        return false;
    TSEP3_NodeCodeInfo info;
    if (!m_Tree->GetNodeCodeInfo(ANode, 0, TWB_WhatText::Klartext, info) || !info.TypOK)
        return false;
    // Type ids are looked up in the dictionary that resolved the code, the alternative one if it
    // is set. An id of 0 means that dictionary does not know the name, so the answer is false.
    const quint32 type = TypeID(m_Tree->FindDictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict), ATypeName);
    return type != 0 && info.HasType(type);
}

bool TSEP3TreeConverter::IsMainRockNode(TKClass_KolvexTreeNode* ANode)
{
    return m_Tree && SepTreeNodes::IsCode(ANode) && m_Tree->CheckTyp(ANode, QStringLiteral("29"));
}
