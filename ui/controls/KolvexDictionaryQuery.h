#pragma once

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TKolvexDictEdit;

// The dictionary query of an edit control: the loaded dictionary with a descriptor lets the
// user choose codes for the edit's text. The dictionaries implement it and install it; until
// then no dictionary is loaded and a query does nothing.
//
// The input field types the query knows (the values of the input parameters' dictionary input
// type): one code, several codes.
constexpr quint8 DictQueryInputSingle = 1;
constexpr quint8 DictQueryInputMulti = 2;

// Options of the code search: the result is a long text, several long texts are edited in a
// choice list, a multi-code result is shown translated to long texts, the class tree is not
// offered.
enum TSIDOption : quint8 {
    sido_GetLong = 0x01,
    sido_EditMultiLong = 0x02,
    sido_TranslateResultToLong = 0x04,
    sido_DisableTreeSearch = 0x08,
};
Q_DECLARE_FLAGS(TSIDOptions, TSIDOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSIDOptions)

// What the query reads and returns: the edit's text and selection and the input field type;
// the query writes the new text and selection back.
struct TKolvexDictEditQuery {
    QString EditText;
    qint32 EditSelStart = 0;
    qint32 EditSelLength = 0;
    quint8 InpFldType = 0;
    bool IsSEPCombat = false;
    qint32 SEPDefWB = 0;
    QString IGrp;
    QString IClass;
    TSIDOptions SIDOptions;
    QString FieldData;
    bool QK_MultiChanged = false;
};

class IKolvexDictionaryEditQuery {
public:
    // When the dictionary with the descriptor (ignoring case) is loaded: runs its query and
    // returns true when the user took a result (the query then holds the new text); false,
    // nothing changed, when it is not loaded or the user took nothing.
    virtual bool EDIT_QueryDict(const QString& descriptor, TKolvexDictEditQuery& query) = 0;

protected:
    ~IKolvexDictionaryEditQuery() = default;
};

// The installed query, none before the dictionaries install theirs. Installing returns the one
// installed before; whoever installs one uninstalls it before freeing it.
IKolvexDictionaryEditQuery* KolvexDictionaryEditQuery();
IKolvexDictionaryEditQuery* InstallKolvexDictionaryEditQuery(IKolvexDictionaryEditQuery* query);

// Runs the query of the dictionary Dict for the edit with the input field type: the edit's
// text and selection go in, and when the query returns true the edit takes the new text and
// selection. False, with the edit unchanged, without an installed query or when the
// dictionary is not loaded.
bool QueryDictionaryForEdit(const QString& Dict, TKolvexDictEdit* Edit, quint8 InpFldType);
// The same with the code group, the class data and the search options; FieldData (the stored
// field content) goes in and, with QK_MultiChanged, comes back after a query that returned
// true. Both stay unchanged otherwise.
bool QueryDictionaryForEdit(const QString& Dict, TKolvexDictEdit* Edit, quint8 InpFldType, const QString& IGrp,
                            const QString& IClass, TSIDOptions SIDOptions, QString& FieldData,
                            bool& QK_MultiChanged);
