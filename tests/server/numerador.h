// A program that adds rows that take the next code, as the program does, again and again and without a pause: a
// stored layout, whose code is the table's key, and a person in charge of its own entity, whose code no key keeps
// unique across the entities.
//
// The program tells "pronto" once it is connected, waits for a line on its input, and then tells for every turn
// "layout VEZ CODIGO" and "responsavel VEZ CODIGO", the code that the row took.
#pragma once

namespace test {

// argv: server, database, password, program (1 or 2, which is also the entity of its persons), times.
// Exits 0 unless a row could not be added.
int Numera(int argc, char** argv);

} // namespace test
