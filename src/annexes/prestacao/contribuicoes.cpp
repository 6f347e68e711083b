#include "annexes/prestacao/contribuicoes.h"

#include "annexes/frame/moldura.h"
#include "annexes/previdencia/previdencia.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"

namespace annexes {
namespace {

struct Membro {
    Regime regime;
    const char* titulo;
    const char* segundaLinha;
    bool porEntidade;
    std::array<const char*, 8> colunas;
};

constexpr std::array kMembros = {
    Membro{Regime::Proprio,
           "TCE-MS - SUBANEXO VII - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS ÀS CONTRIBUIÇÕES "
           "PREVIDENCIARIAS",
           "AO REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL (RPPS)",
           false,
           {"Saldo Anterior não Transferido", "Liquidado no Mês R$", "Transferido no Mês R$",
            "Saldo Devedor p/ o Mês Seguinte", "Saldo Anterior não recolhido", "Retido no Mês R$",
            "Recolhido no Mês R$", "Saldo Devedor p/ o Mês Seguinte"}},
    Membro{Regime::Geral,
           "TCE MS - SUBANEXO VIII - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS ÀS CONTRIBUIÇÕES "
           "PREVIDENCIARIAS",
           "AO REGIME GERAL DE PREVIDÊNCIA SOCIAL (RGPS - INSS)",
           true,
           {"Saldo Anterior não Pago", "Liquidado no Mês R$", "Pago no Mês R$", "Saldo Devedor p/ o Mês Seguinte",
            "Saldo Anterior não recolhido", "Retido R$", "Recolhido R$", "Saldo Devedor p/ o Mês Seguinte"}},
};

constexpr auto kLinhas = R"(
    SELECT * FROM :tabela WHERE MES >= :de AND MES <= :ate AND ANO = :ano AND :entidade ORDER BY ENTIDADE, MES)";

const Membro& MembroDe(Regime regime) {
    return *std::ranges::find(kMembros, regime, &Membro::regime);
}

QString Mes(int mes) {
    return QString("%1").arg(mes, 2, 10, QChar('0'));
}

// What each value of a group takes from a month of the period: the first month's balance brought forward, the last
// month's balance carried forward, every month's movement.
bool Conta(int valor, const QString& mes, const QString& primeiro, const QString& ultimo) {
    switch (valor) {
    case 1:
    case 5: return mes == primeiro;
    case 4:
    case 8: return mes == ultimo;
    default: return true;
    }
}

constexpr auto kFichasExtras = R"(
    SELECT EMPRESA, EXTRA, BALCO_TCE, DESCRICAO FROM EXTRA
     WHERE EXTRA BETWEEN 9000 AND 9999 AND EMPRESA = :empresa
     ORDER BY EXTRA)";

} // namespace

Table CarregaContribuicoes(TDM& dm, const Contexto& contexto, Regime regime) {
    const Membro& membro = MembroDe(regime);
    const QString primeiro = Mes(contexto.inicio.month());
    const QString ultimo = Mes(contexto.fim.month());
    std::vector<Field> campos = {{"MATRIZ", FieldType::Integer}, {"SEGURADOS"}};
    for (int valor = 1; valor <= 8; ++valor)
        campos.push_back({QString("VALOR%1").arg(valor), FieldType::Money});
    Table contribuicoes(std::move(campos));

    std::map<int, std::array<std::array<std::optional<Currency>, 8>, kGruposDeSegurados.size()>> matrizes;
    bool algumValor = false;
    for (const db::Row& linha : dm.Conexao().Query(kLinhas, {{"tabela", db::Sql::Name(TabelaDoRegime(regime))},
                                                             {"de", primeiro},
                                                             {"ate", ultimo},
                                                             {"ano", QString::number(dm.Exercicio())},
                                                             {"entidade", contexto.entidades.Condicao("ENTIDADE")}})) {
        const int matriz = membro.porEntidade && !contexto.entidades.Consolidado() ? linha.Int("ENTIDADE") : 0;
        auto& valores = matrizes[matriz];
        const QString mes = linha.Text("MES");
        for (size_t grupo = 0; grupo < kGruposDeSegurados.size(); ++grupo) {
            for (int valor = 1; valor <= 8; ++valor) {
                std::optional<Currency>& soma = valores[grupo][static_cast<size_t>(valor - 1)];
                if (!soma)
                    soma = Currency();
                const std::optional<Currency> digitado = linha.OptionalMoney(ColunaDoValor(grupo, valor).toStdString());
                algumValor = algumValor || digitado.has_value();
                if (Conta(valor, mes, primeiro, ultimo))
                    *soma += digitado.value_or(Currency());
            }
        }
    }
    // The own scheme's months whose values were all left blank hold nothing to print; the general scheme's print as
    // zeros.
    if (regime == Regime::Proprio && !algumValor)
        return contribuicoes;
    for (const auto& [matriz, valores] : matrizes) {
        for (size_t grupo = 0; grupo < kGruposDeSegurados.size(); ++grupo) {
            Row& linha = contribuicoes.Append({{"MATRIZ", matriz}, {"SEGURADOS", kGruposDeSegurados[grupo].nome}});
            for (int valor = 1; valor <= 8; ++valor)
                linha.Set(QString("VALOR%1").arg(valor), valores[grupo][static_cast<size_t>(valor - 1)].value());
        }
    }
    return contribuicoes;
}

namespace {

void Imprime(TDM& dm, const Contexto& contexto, Regime regime) {
    const Membro& membro = MembroDe(regime);
    Table contribuicoes = CarregaContribuicoes(dm, contexto, regime);
    if (contribuicoes.IsEmpty()) {
        AvisaSemInformacao(dm);
        return;
    }
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/prestacao/contribuicoes.layout", membro.titulo);
    NamedValues parametros = {
        {"Anexo.Periodo", QString("(Período de: %1 até %2)")
                              .arg(contexto.inicio.toString("dd/MM/yyyy"), contexto.fim.toString("dd/MM/yyyy"))},
        {"Contribuicoes.Linha", membro.segundaLinha}};
    for (size_t coluna = 0; coluna < membro.colunas.size(); ++coluna)
        parametros.push_back({QString("Contribuicoes.C%1").arg(coluna + 1), membro.colunas[coluna]});
    relatorio.Set(parametros);
    relatorio.Add("Contribuicoes", std::move(contribuicoes));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace

void ImprimeContribuicoesAoRegimeProprio(TDM& dm, const Contexto& contexto) {
    Imprime(dm, contexto, Regime::Proprio);
}

void ImprimeContribuicoesAoRegimeGeral(TDM& dm, const Contexto& contexto) {
    Imprime(dm, contexto, Regime::Geral);
}

bool EncadeiaRegimeProprio(TDM& dm, int entidade, const QString& ano) {
    try {
        db::Transaction transacao(dm.Conexao());
        AtualizarSaldoAnterior_Atual(dm.Conexao(), "VII", entidade, ano);
        transacao.Commit();
        return true;
    } catch (const Error&) {
        dm.Mensagem("Erro ao Gravar o Registro!", MessageKind::Error, "Erro");
        return false;
    }
}

Table FichasExtras(TDM& dm, int entidade) {
    return LoadTable(dm.Conexao().Query(kFichasExtras, {{"empresa", entidade}}));
}

} // namespace annexes
