// Runs the SQL scripts of this folder, which are embedded in the program and which isql can run as well.
#pragma once

namespace db {
class Connection;
}

namespace demo {

// The tables of one exercise, then the views and procedures in routines/.
void CreateExerciseSchema(db::Connection& connection);

// The tables in pcasp/.
void CreatePcaspSchema(db::Connection& connection);

} // namespace demo
