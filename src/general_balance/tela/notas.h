// The explanatory note of an annex on the screen's note page: its key, the row that the suite's note editor edits,
// and the hand-over of that key to the editor, which lives outside the program.
#pragma once

#include "core/print/notes.h"
#include "general_balance/chaves.h"
#include "general_balance/tabela.h"

#include <functional>
#include <optional>

class Progress;
class TDM;

namespace general_balance::tela {

inline constexpr auto kEditorDeNotas = "BELVARINEDITOR.EXE";

// Nothing for an annex without a note number: its note is empty and no row is touched. The key keeps two characters
// of the entity code (the consolidated balance's is "0").
std::optional<ChaveNota> ChaveDaNotaDoAnexo(const ChavesDoBalanco& chaves, const DefinicaoDoAnexo& anexo);

// As stored, for the read-only view; empty when there is none.
QString NotaDoAnexo(TDM& dm, const std::optional<ChaveNota>& chave);
bool ExisteNota(TDM& dm, const ChaveNota& chave);
// A new note holds "INSERIR TEXTO", typed "0", dated today.
void CriaNota(TDM& dm, const ChaveNota& chave);
void ExcluiNota(TDM& dm, const ChaveNota& chave);

// The editor in the program's folder, or nothing.
std::optional<QString> ProcuraEditor(const QString& pastaDoPrograma);
// Writes CODIGO, TIPO, CHAVE and TITULO into [BELVARINEDITOR] of ZUVA.INI. Raises when it cannot.
void EntregaChaveAoEditor(const QString& arquivoIni, const ChaveNota& chave, const QString& titulo);

// The note in the suite's editor: the key handed over in ZUVA.INI (one that cannot be written is passed over: the
// editor starts all the same), `editor` started unless an editor of its name runs already, whose window
// is then brought to the front, and the wait until none runs, `enquantoEspera` called between two looks. A cancel
// ends the wait and leaves the editor as it is. Raises when the editor cannot be started.
void EditaNoEditor(const QString& editor, const QString& arquivoIni, const ChaveNota& chave, const QString& titulo,
                   Progress& progress, const std::function<void()>& enquantoEspera);

} // namespace general_balance::tela
