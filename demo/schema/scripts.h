// Runs the SQL scripts of this folder, which are embedded in the program and which isql can run as well.
#pragma once

namespace db {
class Connection;
}

namespace demo {

// How the tables declare their columns. A suite's books may hold money as DOUBLE PRECISION and codes as padded CHAR,
// with no index but the primary keys: the program must read such books as it reads ours.
enum class Schema {
    Inferred, // As the scripts stand.
    Coarse,   // Money as DOUBLE PRECISION, codes as CHAR of the same width, no index nor unique constraint.
};

// The tables of one exercise, then the views and procedures in routines/.
void CreateExerciseSchema(db::Connection& connection, Schema schema);

// The tables in pcasp/.
void CreatePcaspSchema(db::Connection& connection, Schema schema);

} // namespace demo
