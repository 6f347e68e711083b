// Annex 28 (Anexo 23): the bank reconciliation on 31 December of each account of annex 27, in six groups: the book
// balance, the four kinds of pending items and the bank balance that they explain.
#include "general_balance/anexos/bancos.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/values/number_text.h"

#include <algorithm>
#include <map>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_CONTA", FieldType::Text, 12}, {"LINHA_CONTADESCR", FieldType::Text, 100},
    {"LINHA_NUMERO", FieldType::Integer}, {"LINHA_DESCRICAO", FieldType::Text, 100},
    {"LINHA_VALOR", FieldType::Money},
};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"LINHA_CONTADESCR", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::SemAcentos},
    {"LINHA_VALOR", lrf::Tag::Coluna},
};
constexpr DescritorDoAnexo kAnexo28{
    .numero = "28", .numeroXml = 28, .campos = kCampos, .ordem = kOrdem, .celulas = kCelulas};

constexpr auto kTitulo = "Anexo 23 - Conciliação Bancária";

// The groups in their order; the pending items are CONCILIA's groups 1 to 4.
enum class Valor { SaldoContabil, Pendente, SaldoBancario };
struct GrupoDaConciliacao {
    int numero;
    const char* titulo;
    Valor valor;
    int pendente = 0; // Its group in CONCILIA.
};
constexpr GrupoDaConciliacao kGrupos[] = {
    {1, "Saldo contábil em 31 de dezembro", Valor::SaldoContabil},
    {2, "Créditos do banco não contabilizados", Valor::Pendente, 1},
    {3, "Débitos do banco não contabilizados", Valor::Pendente, 2},
    {4, "Débitos contabilizados não debitados pelo banco", Valor::Pendente, 3},
    {5, "Créditos contabilizados não creditados pelo banco", Valor::Pendente, 4},
    {6, "Saldo bancário em 31 de dezembro", Valor::SaldoBancario},
};

Currency ValorDoGrupo(const GrupoDaConciliacao& grupo, const ContaBancaria& conta) {
    switch (grupo.valor) {
    case Valor::SaldoContabil: return conta.saldoContabil;
    case Valor::Pendente: return conta.pendentes[grupo.pendente - 1];
    case Valor::SaldoBancario: return conta.saldoBancario;
    }
    return {};
}

Table MontaLinhasXML28(Execucao& execucao) {
    std::vector<const ContaBancaria*> contas;
    for (const ContaBancaria& conta : execucao.ContasBancarias())
        contas.push_back(&conta);
    std::ranges::sort(contas, {}, &ContaBancaria::conta);
    Table linhas = DocumentoVazio(kAnexo28);
    for (const GrupoDaConciliacao& grupo : kGrupos) {
        for (const ContaBancaria* conta : contas) {
            linhas.Append({{"ENTIDADE", execucao.chaves.Entidade()},
                           {"ANEXO_NUMERO", kAnexo28.numeroXml},
                           {"ANEXO_DESCRICAO", kTitulo},
                           {"ANEXO_TIPO", 3},
                           {"GRUPO_NUMERO", grupo.numero},
                           {"GRUPO_DESCRICAO", grupo.titulo},
                           {"LINHA_CONTA", conta->conta},
                           {"LINHA_CONTADESCR", conta->nome},
                           {"LINHA_NUMERO", linhas.RowCount() + 1},
                           {"LINHA_DESCRICAO", grupo.titulo},
                           {"LINHA_VALOR", ValorDoGrupo(grupo, *conta)}});
        }
    }
    return linhas;
}

bool Cria_Xml28(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo28, arquivo, [&] { return MontaLinhasXML28(execucao); });
}

std::optional<lrf::Anexo> BG_XML_28(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo28, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

// The book balance with the pending items, signed as CONCILIA adds them, must give the bank balance.
QStringList VerificaConciliacao(const Table& linhas) {
    std::map<QString, Currency> diferencas;
    std::map<QString, QString> nomes;
    for (const Row& linha : linhas) {
        const int grupo = linha.Int("GRUPO_NUMERO");
        const Currency valor = linha.Money("LINHA_VALOR");
        Currency& diferenca = diferencas[linha.Text("LINHA_CONTA")];
        nomes[linha.Text("LINHA_CONTA")] = linha.Text("LINHA_CONTADESCR");
        if (grupo == 1)
            diferenca += valor;
        else if (grupo >= 2 && grupo <= 5)
            diferenca += valor * kSinaisDosPendentes[grupo - 2];
        else if (grupo == 6)
            diferenca -= valor;
    }
    QStringList achados;
    for (const auto& [conta, diferenca] : diferencas) {
        if (!diferenca.IsZero())
            achados << QString("Conta %1 - %2: o saldo contábil com as pendências difere do saldo bancário em %3.")
                           .arg(conta, nomes[conta], FormatMoney(diferenca));
    }
    return achados;
}

bool BG_XML_28_Validar(Execucao& execucao, const Documentos& documentos) {
    return ValidaDocumento(execucao, kAnexo28, documentos.nomes.value(0), documentos.Primeiro(),
                           execucao.chaves.Entidade(), VerificaConciliacao);
}

} // namespace

void ImprimirXML28(Execucao& execucao) {
    try {
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_28.layout",
                     {{"Linhas", MontaLinhasXML28(execucao)}});
    } catch (const Error& erro) {
        execucao.Falha("ImprimirBG XML28", erro);
    }
}

const Ganchos kGanchosAnexo28{
    .calcula = Cria_Xml28, .escreve = BG_XML_28, .valida = BG_XML_28_Validar, .le = {.contasBancarias = true}};

} // namespace general_balance
