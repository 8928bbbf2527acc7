#pragma once

// STORED FORMAT: the class ids registered here are written into every class stream, class file
// and clipboard transfer. A change needs a round-trip test.

// Registers every persistent model class of the system under its fixed 16-bit class id
// (RegisterModelClass, one call per class, ids 100 to 1260). Called once at start, after the
// object model's start (InitKolvexClassRegistry, which registers TK_Kolvex as 1) and before any
// class stream is read. A class id taken twice raises 3209 and stops the start.
void RegisterStreamClasses();
