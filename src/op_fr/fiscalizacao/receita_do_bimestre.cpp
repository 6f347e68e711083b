#include "op_fr/fiscalizacao/receita_do_bimestre.h"

#include "core/util/text.h"
#include "op_fr/orcamento/receita_orcada.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <QMap>

namespace op_fr {
namespace {

constexpr int kNiveisOficiais = 7;
// Below the official levels the court asks only for the Union's "other transfers", which it subdivides itself.
constexpr int kNivelDasTransferencias = 8;

// clang-format off
const QMap<QString, QString> kNomesDasTransferencias{
    {"1718.99.1.1.01", "Transferência Especial Relativas às Emendas Individuais (Art. 166-A, § 1º, da CF/88)"},
    {"1718.99.1.1.02", "Transferências Obrigatórias da União Relativas às Emendas de Bancada (Art. 166, § 16, da CF/88)"},
    {"1718.99.1.1.03", "Transferência da União Referente à Cessão Onerosa - Pré-Sal (Lei nº 13.885/2019)"},
    {"1718.99.1.1.04", "Apoio Financeiro da União aos Municípios (Medida Provisória nº 938 de 2 de Abril de 2020)"},
    {"1718.99.1.1.05", "Auxílio Financeiro da União aos Municípios (Lei Complementar nº 173, de 27 de Maio de 2020)"},
    {"1718.99.1.1.99", "Outras Transferências da União - Principal"},
    {"2418.99.1.1.01", "Transferência Especial Relativas às Emendas Individuais (Art. 166-A, § 1º, da Cf)"},
    {"2418.99.1.1.02", "Transferências Obrigatórias da União Relativas às Emendas de Bancada (Art. 166, §16, da Cf)"},
    {"2418.99.1.1.99", "Outras Transferências da União - Principal"},
};
// clang-format on

struct Nivel {
    QString codigo;
    QString nome;
};

// A sheet's classification at one level of a procedure's row; nothing where the level only repeats the one above.
std::optional<Nivel> LeNivel(const db::Row& row, int nivel) {
    // A code that the books keep as CHAR comes out of the procedure padded, in a VARCHAR that keeps the blanks.
    const auto coluna = [&](const char* nome, int numero) {
        std::optional<QString> texto = row.OptionalText(nome + std::to_string(numero));
        if (texto)
            *texto = texto->trimmed();
        return texto;
    };
    const auto codigo = coluna("N", nivel);
    const auto nome = coluna("NOME", nivel);
    if (!codigo || !nome)
        return std::nullopt;
    if (nivel > 1 && nivel <= kNiveisOficiais && coluna("N", nivel - 1).value_or(*codigo) == *codigo)
        return std::nullopt;
    return Nivel{*codigo, *nome};
}

// The suite's procedures give every level of a sheet in one row, so each is run once for each period.
class Apuracao {
public:
    Apuracao(db::Connection& conexao, Finalidade finalidade) : conexao_(conexao), finalidade_(finalidade) {
        for (const db::Row& row : conexao.Query("SELECT FICHA, CODRE FROM RECDIS WHERE EXTRA = 'N'"))
            codigoDaFicha_[row.Int("FICHA")] = row.Text("CODRE");
        for (const db::Row& row : conexao.Query("SELECT CODRE, COD_TCE FROM RECTAB"))
            codigoDoTribunal_[row.Text("CODRE")] = row.Text("COD_TCE").trimmed();
    }

    void Soma(const Period& periodo, Arrecadacao (*valoresDe)(const db::Row&)) {
        for (const db::Row& row : Consulta("RECEITA_NIVEL", "FICHA, N8, NOME8", periodo))
            SomaReceita(row, valoresDe(row));
        for (const db::Row& row : Consulta("RECEITA_NIVEL_DEDUCOES_TCE", "FICHA, CODRE_REF", periodo))
            SomaDeducao(row, finalidade_ == Finalidade::Arquivo ? -valoresDe(row) : valoresDe(row));
    }

    std::vector<NivelArrecadado> Niveis() const {
        std::vector<NivelArrecadado> niveis;
        for (const auto& [nivel, valores] : somas_)
            niveis.push_back({nivel.first, nivel.second, valores});
        return niveis;
    }

private:
    db::Rows Consulta(const char* procedimento, const db::Sql& colunas, const Period& periodo) {
        return conexao_.Query(R"(
            SELECT :colunas, N1, N2, N3, N4, N5, N6, N7, NOME1, NOME2, NOME3, NOME4, NOME5, NOME6, NOME7,
                   ORCADA_INICIAL, ORCADA_ATUAL, MES
            FROM :procedimento(:inicio, :fim))",
                              {{"colunas", colunas},
                               {"procedimento", db::Sql::Name(procedimento)},
                               {"inicio", periodo.first},
                               {"fim", periodo.last}});
    }

    void SomaReceita(const db::Row& row, const Arrecadacao& valores) {
        const QString codigo = codigoDaFicha_.value(row.Int("FICHA"));
        if (codigo.isEmpty() || (codigo.startsWith('9') && !codigo.startsWith(kRecursosAnteriores)))
            return;
        const bool deAnosAnteriores = row.Text("N3").startsWith(kRecursosAnteriores);
        for (int numero = 1; numero <= kNiveisOficiais; ++numero) {
            const std::optional<Nivel> nivel = LeNivel(row, numero);
            if (nivel && codigoDoTribunal_.contains(nivel->codigo))
                somas_[{NoTribunal(nivel->codigo, numero),
                        deAnosAnteriores ? "RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES" : nivel->nome}] += valores;
        }
        if (codigo.startsWith("1718.99") || (finalidade_ == Finalidade::Arquivo && codigo.startsWith("2418.99")))
            SomaTransferencia(row, codigo, valores);
    }

    void SomaTransferencia(const db::Row& row, const QString& codigoDaFicha, const Arrecadacao& valores) {
        const std::optional<Nivel> nivel = LeNivel(row, kNivelDasTransferencias);
        if (!nivel || !codigoDoTribunal_.contains(codigoDaFicha))
            return;
        const QString codigo = SeVazio(codigoDoTribunal_[codigoDaFicha], nivel->codigo);
        somas_[{codigo, kNomesDasTransferencias.value(codigo.left(kCodigoZerado.size()), nivel->nome)}] += valores;
    }

    void SomaDeducao(const db::Row& row, const Arrecadacao& valores) {
        if (!codigoDaFicha_.contains(row.Int("FICHA")) || !row.Text("CODRE_REF").startsWith('9'))
            return;
        for (int numero = 1; numero <= kNiveisOficiais; ++numero) {
            if (const std::optional<Nivel> nivel = LeNivel(row, numero))
                somas_[{nivel->codigo, nivel->nome}] += valores;
        }
    }

    // The court's code for a level of the tree, where one was set: cut at that level and completed with zeros.
    QString NoTribunal(const QString& codigo, int nivel) const {
        const QString prefixo = PrefixoDoNivel(codigoDoTribunal_[codigo], nivel);
        return prefixo.isEmpty() ? codigo : prefixo + kCodigoZerado.mid(prefixo.size());
    }

    db::Connection& conexao_;
    Finalidade finalidade_;
    QMap<int, QString> codigoDaFicha_;
    QMap<QString, QString> codigoDoTribunal_;
    std::map<std::pair<QString, QString>, Arrecadacao> somas_;
};

} // namespace

Arrecadacao& Arrecadacao::operator+=(const Arrecadacao& outra) {
    previsaoInicial += outra.previsaoInicial;
    previsaoAtualizada += outra.previsaoAtualizada;
    noBimestre += outra.noBimestre;
    ateOBimestre += outra.ateOBimestre;
    return *this;
}

std::vector<NivelArrecadado> ReceitaDoBimestre(db::Connection& conexao, int exercicio, int bimestre,
                                               Finalidade finalidade) {
    if (bimestre < 1 || bimestre > 6)
        throw Error(QString("Bimestre inválido: %1.").arg(bimestre));
    const int ultimoMes = 2 * bimestre;

    Apuracao apuracao(conexao, finalidade);
    apuracao.Soma(Period::Months(exercicio, ultimoMes - 1, ultimoMes), [](const db::Row& row) {
        return Arrecadacao{row.Money("ORCADA_INICIAL"), row.Money("ORCADA_ATUAL"), row.Money("MES"), {}};
    });
    apuracao.Soma(Period::Months(exercicio, 1, ultimoMes), [](const db::Row& row) {
        return Arrecadacao{{}, {}, {}, row.Money("MES")};
    });
    return apuracao.Niveis();
}

} // namespace op_fr
