// The previous-year store: computes the closed year's figures of the statements once, from that year's own books,
// and keeps them in BALANCOANTERIOR of the open year, whence the statements print their previous-year column.
#pragma once

#include "platform/table/tracked_table.h"
#include "statements/ledger/exercicio_anterior.h"
#include "statements/previous_year/linhas_guardadas.h"

#include <functional>

namespace statements {

inline const QString kAnexo18 = "ANEXO 18";

class TDmBalancoAnterior : public ApuracaoDoExercicioAnterior {
public:
    TDmBalancoAnterior(TDM& dm, Progress& progress) : dm_(dm), progress_(progress) {}

    // The rows of the entities of `pedido` that exist, all written in one transaction or none. The closed year's
    // database is where the open year's location points with the year put back by one (TDM::AbreConexaoPelaBaseAtual);
    // when it does not open there the rows stay at zero, for typing by hand, and a warning says where it was looked
    // for. A kind that is none of the four writes nothing. Raises on any failure but that of a statement over one
    // entity, which is told.
    void CalcularDados(const Pedido& pedido) override;
    // The same, with the stored rows of the kind, entities and year deleted first in the same transaction.
    void CalcularDados(const Pedido& pedido, bool excluiAntes);
    // Rows stored without the closed year's books carry a mark, which a run that finds the books drops. Here, for
    // those of `entidades`: when the books are found now, the user is asked whether to compute them again, which a
    // run over those entities alone does; otherwise, or on "Não", a warning says that they are zeros.
    void ConfereSemAnoFechado(const QString& balanco, int exercicioAnterior, const Entidades& entidades) override;

    // The same figures read straight from the closed year's books, into the rows of the kind that each gives. They add
    // what they find to the stored rows and append those they miss; the first amount of a run replaces the stored one.
    // They raise when the closed year's database does not open.
    void CalcularAnexo13B(const Pedido& pedido);
    void CalcularAnexo15(const Pedido& pedido);
    void CalcularAnexo18(const Pedido& pedido);

    // The run of the maintenance screen, for the entity whose code begins `entidade` or with `todas` for all;
    // `balanco` begins with the kind. Ends with "Fim da apuração!".
    void BtnCalcular(const QString& entidade, const QString& balanco, bool excluirDados, bool todas);
    // "0001 - PREFEITURA" for each entity.
    QStringList CarregaAux();

    // The stored rows of the kind that `balanco` begins with, of the entity whose code begins `entidade`, for
    // correcting by hand.
    const TrackedTable& AbreCdsBal(const QString& balanco, const QString& entidade);
    // Writes a row's new values at once. A total is computed by the statement: its edit is refused, after a message.
    bool Edita(int linha, const NamedValues& valores);
    // Writes what an earlier edit left pending, and says how it went.
    void BtnGravar(const QString& entidade, const QString& balanco);

    // The warnings that its runs gave: a closed year not found, or rows stored without it.
    int Avisos() const { return avisos_; }

    // Handed to the statements that the by-source balance, the changes in net assets and the cash flow copy.
    QString descTipoBalanco;
    bool excluiIntra = false;
    bool retiraAplicacaoRPPS = false;
    // A run that computes the open year's statements too lends its read of the open year's ledger.
    RazaoCompartilhado* razao = nullptr;
    // A run that reads the closed year's books elsewhere too, as RREO annex 4 does, lends the financial balance's rows
    // its connection to them and one read of their ledger; they serve when they are the books that the store finds.
    db::Connection* conexaoDoFechado = nullptr;
    RazaoCompartilhado* razaoDoFechado = nullptr;

private:
    using Copia = std::function<void(const Ambiente&, const Parametros&, int empresa)>;
    using Calculo = std::function<void(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas&)>;
    // `fechado`, when given, is the closed year's books, already open.
    void Calcula(const Pedido& pedido, bool excluiAntes, const std::vector<int>* somente,
                 std::unique_ptr<db::Connection> fechado = nullptr);
    std::unique_ptr<db::Connection> AbreFechado(int exercicio, const QString& consequencia);
    void CalculaDireto(const Pedido& pedido, const QString& balanco, const Calculo& calculo);
    void CopiaDosDemonstrativos(db::Connection* fechado, const Pedido& pedido, const std::vector<int>& empresas,
                                const Copia& copia);

    TDM& dm_;
    Progress& progress_;
    TrackedTable cdsBal_;
    int avisos_ = 0;
};

} // namespace statements
