#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class IKolvexObjectTypeDefinitions;
class TKClass_DictionaryRegistration;
class TKClass_MeasurementDescription;
class TKClass_ObjectTypeDefinitions;

// The operations of a measurement description that touch dictionary files and registrations.

// Updates Destination from Source: a root data type of a code Destination has is replaced at its
// place by a copy of the source's (keeping the destination's own programs, comparison-list
// groups, formulas and rules whose names the source lacks), a missing one is added; the
// measuring-point types that offer them in the source offer them in Destination too. With a
// destination registration the dictionaries their parameters name are copied from SourceFolder
// into DestinationFolder and registered from SourceRegistration; those are returned. Neither
// the description nor the registration is saved.
QStringList DESCRIPTION_SYSTEM_Update(TKClass_MeasurementDescription& Destination,
                                      const TKClass_MeasurementDescription& Source,
                                      const TKClass_DictionaryRegistration* SourceRegistration,
                                      const QString& DestinationFolder, const QString& SourceFolder,
                                      TKClass_DictionaryRegistration* DestinationRegistration);

// Deletes the dictionaries of PreviousDictionaries that no data type of the description names
// any more: each one registered in the registration, whose descriptor passes the descriptor
// check and whose file lies in Folder, that no object type of the definitions (when given) uses,
// loses its file and its registration entry. Nothing outside Folder is touched. Returns the
// number deleted; the registration is not saved.
qint32 DICT_COMPLEX_RemoveUnusedDictionaries(const TKClass_MeasurementDescription& Description,
                                             const QStringList& PreviousDictionaries,
                                             TKClass_DictionaryRegistration& Registration, const QString& Folder,
                                             const TKClass_ObjectTypeDefinitions* Definitions);

// Removes the root data types that none of the object types of the definitions offers, and the
// measuring-point types left without data types.
void DESCRIPTION_ReduceToObjectTypes(TKClass_MeasurementDescription& Description,
                                     const IKolvexObjectTypeDefinitions& Definitions);
