#pragma once

#include <QtCore/QString>

class TKStartupSteps;

// The compiler of an object-type package: the text sources of one object type (a folder such as
// resources/objecttypes/K1BORLOG/) become the package folder the object-type install reads,
// written and read back with the program's own classes.
//
// The sources, all UTF-8 text:
//   LOCTYPES.tsv   the object types, one a row: GEN_DESC, GEN_NAME, GEN_OPT and (a column the
//                  header may leave out) GEN_TABLES, the type's tables separated by commas;
//                  without it the type has every row of LOCTABTY.tsv in their order
//   LOCTABTY.tsv   the tables: TAB_DESC, TAB_NAME, TAB_TYPE, TAB_OPT, TAB_TRC, INV_TYPE; a row
//                  that gives only the descriptor of a ground-description configuration of the
//                  package takes the configuration's layer table structure
//   LOCSTRS.tsv    the fields beyond each table's prototype: TAB_DESC, FIELD_NAME, FIELD_TYPE,
//                  FIELD_LEN, FIELD_DEC, FIELD_CNT, FIELD_OPT, FIELD_LONG, FIELD_DIC,
//                  FIELD_GRP, FIELD_UNIT, FIELD_FMT, FIELD_DEF
//   dictionaries/<descriptor>.tsv
//                  one dictionary: settings "@NAME", "@OPTIONS", "@LANGUAGE", "@DELIMITERS",
//                  "@PARAM name content", "@TYPE id name", then the codes: CODE, CODE_DB, LONG,
//                  NORM, INTENSITY, SIGN1, SIGN2, SIGNCOLOR, BACKCOLOR, GROUP, TYPES
//   <name>.SGA     an ASCII sign table, compiled into <name>.SGN
//   <name>.xml     a ground-description configuration as class XML, compiled into <name>.UGL;
//                  a style sheet's content names an .xsl file beside it
//   masks/<descriptor>.xml
//                  an input mask as class XML, compiled into <descriptor>.KBM
//   MSKREG.tsv     the mask registrations: MASK_DESC, MASK_TYPE, PRIMARY, SEARCH_DESC
//   LAYOUTS/<name>.xml
//                  a layout as class XML (optional), compiled into LAYOUTS/<name>.KLO
//   measurements/INVDEF.xml
//                  the measurement description as class XML (optional), compiled into INVDEF.SYS:
//                  measuring-point types of the package's tables, data types with parameter
//                  groups, parameters and measurement programs
// A table source starts with the header row of its columns; lines beginning with "#" and blank
// lines are comments. Numbers are decimal or "0x" hexadecimal; colours are Windows colour values
// in hexadecimal (BBGGRR).
//
// The package gets LTPDEF.SYS, DICREG.SYS (the dictionaries the fields and parameters name;
// those of a configuration are generated entries and stay out), MSKREG.SYS and the compiled
// files, and its parent folder a "default.lst" naming the types: the names it lists already
// (those of the folder's other packages) stay, this package's are appended when missing.

// Registers what compiling needs with a start-up list: the configuration's steps over the
// folder (which needs no main ini file), the dictionaries, the projects' masks, the graphics
// primitives and the measurement classes. Start the list up to kstp_RootObjects.
void RegisterObjectTypePackageSteps(TKStartupSteps& Steps, const QString& ConfigFolder);

// Registers the classes a package's layouts hold (project parameters, graphic documents, layer
// and object queries, borehole-log columns, charts, report elements), each group only when the
// registry lacks it, so that a run that registered some of them already keeps its own.
void RegisterObjectTypeLayoutClasses();

// Compiles the sources of SourceFolder into PackageFolder (created when missing) and updates
// "default.lst" beside it. A file whose bytes do not change is left as it is, and a file of the
// folder the compilation does not write is removed. The written files are read back through
// the program's loaders before they replace anything. A faulty source raises EKolvexError with
// the text "<file>:<line>: <what is wrong>" and leaves the package folder as it was.
void CompileObjectTypePackage(const QString& SourceFolder, const QString& PackageFolder);
