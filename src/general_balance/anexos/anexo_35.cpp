#include "general_balance/anexos/anexo_35.h"

#include "core/configuration.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_07.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "statements/trial_balance/anexo35.h"
#include "statements/trial_balance/impressao.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>

namespace general_balance {
namespace {

constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
    {"LINHA_SALDO_ANTERIOR_DEVEDOR", lrf::Tag::Coluna},
    {"LINHA_SALDO_ANTERIOR_CREDOR", lrf::Tag::Coluna},
    {"LINHA_MOVIMENTO_DEVEDOR", lrf::Tag::Coluna},
    {"LINHA_MOVIMENTO_CREDOR", lrf::Tag::Coluna},
    {"LINHA_SALDO_FINAL_DEVEDOR", lrf::Tag::Coluna},
    {"LINHA_SALDO_FINAL_CREDOR", lrf::Tag::Coluna},
};
constexpr DescritorDoAnexo kAnexo35{.numero = "35",
                                    .numeroXml = 35,
                                    .campos = statements::kCamposDaLinhaDoAnexo35,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas,
                                    // The trial balance tells its own failures; this is the mapping's.
                                    .procedimentoDeCalculo = "Gera_XMLAnexo35"};

// The six amounts of a line, in the order of its columns.
using Valores = std::array<Currency, 6>;
constexpr const char* kColunas[] = {"LINHA_SALDO_ANTERIOR_DEVEDOR", "LINHA_SALDO_ANTERIOR_CREDOR",
                                    "LINHA_MOVIMENTO_DEVEDOR",      "LINHA_MOVIMENTO_CREDOR",
                                    "LINHA_SALDO_FINAL_DEVEDOR",    "LINHA_SALDO_FINAL_CREDOR"};

// A balance (debits less credits) in the annex's two columns. Classes 1 and 3 stay in the debit column and classes 2
// and 4 in the credit one whatever their sign, so that they may go negative: the court's layout has them so. The
// other classes go by the sign, the credit column positive.
std::pair<Currency, Currency> DivideNoAnexo(Currency saldo, QChar classe) {
    if (classe == u'1' || classe == u'3')
        return {saldo, Currency()};
    if (classe == u'2' || classe == u'4')
        return {Currency(), -saldo};
    return saldo.IsNegative() ? std::pair{Currency(), -saldo} : std::pair{saldo, Currency()};
}

Valores ValoresDaConta(const statements::LinhaDoBalancete& conta) {
    const QChar classe = conta.balco.isEmpty() ? QChar() : conta.balco[0];
    const auto [inicialDevedor, inicialCredor] = DivideNoAnexo(conta.saldoInicial, classe);
    const auto [finalDevedor, finalCredor] = DivideNoAnexo(conta.saldoFinal, classe);
    return {inicialDevedor, inicialCredor, conta.debito, conta.credito, finalDevedor, finalCredor};
}

// The headings of a 9-digit account at the levels of 7, 5, 4, 3, 2 and 1 digits, each once: an account with a zero
// level above a non-zero one (423010000) reaches the same heading from two levels.
std::vector<QString> Superiores(const QString& balco) {
    std::vector<QString> superiores;
    for (const int nivel : {7, 5, 4, 3, 2, 1}) {
        if (balco.mid(nivel).count(u'0') == balco.size() - nivel)
            continue;
        const QString superior = balco.left(nivel) + QString(balco.size() - nivel, u'0');
        if (std::ranges::find(superiores, superior) == superiores.end())
            superiores.push_back(superior);
    }
    return superiores;
}

bool TudoZero(const statements::LinhaDoBalancete& conta) {
    return conta.saldoInicial.IsZero() && conta.debito.IsZero() && conta.credito.IsZero() && conta.saldoFinal.IsZero();
}

bool Cria_Xml35(Execucao& execucao, const QString& arquivo) {
    const QString caminho = ArquivoAuxiliar(execucao, kPlanoDoAnexo35);
    if (caminho.isEmpty())
        return false;
    // A trial balance that could not be computed has told why; the earlier document stays as it was.
    const BalanceteDeEncerramento* balancete = execucao.Balancete();
    if (!balancete)
        return false;
    execucao.AcrescentaAoRelatorio(balancete->relatorio);
    return CalculaDocumento(execucao, kAnexo35, arquivo, [&] {
        return LancaNoPlano(CarregaPlanoDoAnexo35(caminho), balancete->vista.linhas, execucao.chaves.Entidade());
    });
}

std::optional<lrf::Anexo> BG_XML_35(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo35, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

std::vector<LinhaDoPlano> CarregaPlanoDoAnexo35(const QString& arquivo) {
    const QString nome = QDir::toNativeSeparators(arquivo);
    const Table tabela = ReadDataPacket(ReadWholeFile(arquivo), nome);
    if (!tabela.Fields().Find("NUMERO") || !tabela.Fields().Find("CODIGO"))
        throw Error(
            QString("O arquivo \"%1\" não contém o plano de contas do Anexo 35 (campos NUMERO e CODIGO).").arg(nome));
    const bool comDescricao = tabela.Fields().Find("DESCRICAO").has_value();
    std::vector<LinhaDoPlano> plano;
    plano.reserve(static_cast<size_t>(tabela.RowCount()));
    for (const Row& linha : tabela)
        plano.push_back(
            {linha.Int("NUMERO"), linha.Text("CODIGO"), comDescricao ? linha.Text("DESCRICAO") : QString()});
    return plano;
}

Table LancaNoPlano(const std::vector<LinhaDoPlano>& plano, const std::vector<statements::LinhaDoBalancete>& linhas,
                   int ug) {
    Table documento = DocumentoVazio(kAnexo35);
    // Of two chart lines of one code the first takes the amounts.
    QHash<QString, int> porCodigo;
    for (const LinhaDoPlano& linha : plano) {
        const QString codigo = SoNumeros(linha.codigo);
        if (!porCodigo.contains(codigo))
            porCodigo.insert(codigo, documento.RowCount());
        Row& escrita = documento.Append({{"ENTIDADE", ug},
                                         {"ANEXO_NUMERO", 35},
                                         {"ANEXO_DESCRICAO", kAnexo35.Descricao()},
                                         {"ANEXO_TIPO", 3},
                                         {"GRUPO_NUMERO", 1},
                                         {"GRUPO_DESCRICAO", "Grupo 1"},
                                         {"LINHA_NUMERO", linha.numero},
                                         {"LINHA_CODIGO", codigo},
                                         {"LINHA_DESCRICAO", RemoveAcentos(linha.descricao)}});
        for (const char* coluna : kColunas)
            escrita.Set(coluna, Currency());
    }
    const auto acrescenta = [&](const QString& codigo, const Valores& valores) {
        const auto indice = porCodigo.constFind(codigo);
        if (indice == porCodigo.constEnd())
            return false;
        Row& linha = documento[*indice];
        for (size_t coluna = 0; coluna < valores.size(); ++coluna)
            linha.Set(kColunas[coluna], linha.Money(kColunas[coluna]) + valores[coluna]);
        return true;
    };
    for (const statements::LinhaDoBalancete& conta : linhas) {
        if (conta.ug != ug || conta.balco.isEmpty() || conta.tipo != u"A" || TudoZero(conta))
            continue;
        // An account without a line of its own reaches no heading either.
        const Valores valores = ValoresDaConta(conta);
        if (!acrescenta(conta.balco, valores))
            continue;
        for (const QString& superior : Superiores(conta.balco))
            acrescenta(superior, valores);
    }
    return documento;
}

void ImprimirXML35(Execucao& execucao) {
    try {
        // The print views the stored trial balance itself, not the annex's document: its lines and signs differ.
        statements::ImpANX35(execucao.dm, execucao.progress, execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0,
                             execucao.chaves.assinaturas);
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML35", erro);
    }
}

const Ganchos kGanchosAnexo35{.calcula = Cria_Xml35, .escreve = BG_XML_35};

} // namespace general_balance
