// Annex 247: the restitutable deposits and tied values, group 4 of the floating-debt statement, one line per account.
#include "general_balance/anexos/anexo_247.h"

#include "core/util/text.h"
#include "general_balance/anexos/anexo_16.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

constexpr int kGrupoDosDepositos = 4;

Table Cria_Tabela_Anexo247() {
    return Table({{"ENTIDADE", FieldType::Integer},
                  {"NUMERO", FieldType::Integer},
                  {"TITULO", FieldType::Text, 100},
                  {"SALDO_ANTERIOR", FieldType::Money},
                  {"INSCRICAO", FieldType::Money},
                  {"BAIXAPGTO", FieldType::Money},
                  {"BAIXACANC", FieldType::Money},
                  {"TOTAL", FieldType::Money}});
}

Table Gera_XMLAnexo247(const statements::DividaFlutuante& divida, int entidade) {
    Table anexo = Cria_Tabela_Anexo247();
    int numero = 0;
    for (const Row& linha : divida.linhas) {
        if (linha.Int("GRUPO") != kGrupoDosDepositos)
            continue;
        const Currency inicio = linha.Money("INICIO");
        const Currency inscr = linha.Money("INSCR");
        const Currency pago = linha.Money("PAGO");
        const Currency canc = linha.Money("CANC");
        anexo.Append({{"ENTIDADE", entidade},
                      {"NUMERO", ++numero},
                      {"TITULO", linha.Text("NOME2")},
                      {"SALDO_ANTERIOR", inicio},
                      {"INSCRICAO", inscr},
                      {"BAIXAPGTO", pago},
                      {"BAIXACANC", canc},
                      {"TOTAL", inicio + inscr - pago - canc}});
    }
    if (anexo.IsEmpty())
        anexo.Append({{"ENTIDADE", entidade},
                      {"NUMERO", 1},
                      {"TITULO", "Anexo 247 - BG"},
                      {"SALDO_ANTERIOR", Currency()},
                      {"INSCRICAO", Currency()},
                      {"BAIXAPGTO", Currency()},
                      {"BAIXACANC", Currency()},
                      {"TOTAL", Currency()}});
    return anexo;
}

// Rebuilt from the accounts at every generation; the stored document is replaced only by a whole new one.
bool Cria_Xml247(Execucao& execucao, const QString& arquivo) {
    try {
        execucao.GravaAnexo(Gera_XMLAnexo247(execucao.DividaFlutuante(), execucao.chaves.Entidade()), arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha("Cria_Xml247", erro);
    }
}

std::optional<lrf::Anexo> BG_XML_247(Execucao& execucao, const Documentos& documentos) {
    const Table* documento = documentos.Primeiro();
    if (!documento)
        return std::nullopt;
    Table linhas = documento->Where([&](const Row& row) { return row.Int("ENTIDADE") == execucao.chaves.Entidade(); });
    if (linhas.IsEmpty())
        return std::nullopt;
    linhas.Sort({"NUMERO"});
    // Its note element is always there, and always empty.
    lrf::Anexo anexo({.numero = 247, .descricao = "Anexo 247 - BG", .tipo = 3, .notaExplicativa = QString()});
    anexo.NovoGrupo(1, "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS");
    for (const Row& linha : linhas) {
        const Currency inicio = linha.Money("SALDO_ANTERIOR");
        const Currency inscricao = linha.Money("INSCRICAO");
        const Currency pagamento = linha.Money("BAIXAPGTO");
        const Currency cancelamento = linha.Money("BAIXACANC");
        // The balance is written as the four columns give it, whatever TOTAL holds.
        std::vector<lrf::Celula> celulas{{lrf::Tag::ColunaDado, RemoveAcentos(linha.Text("TITULO"))}};
        for (const Currency valor :
             {inicio, inscricao, pagamento, cancelamento, inicio + inscricao - pagamento - cancelamento})
            celulas.push_back({lrf::Tag::ColunaDado, ValorZeroPontoZero(valor)});
        anexo.CriaLinha(linha.Int("NUMERO"), std::move(celulas));
    }
    return anexo;
}

} // namespace

void ImprimirXML247(Execucao& execucao) {
    const bool detalha = execucao.dm.PerguntaOuCancela({.text = "Detalhar [Credor/Fornecedor] ?"});
    ImprimeDividaFlutuante(execucao, detalha, "Imprimir XML247");
}

const Ganchos kGanchosAnexo247{
    .calcula = Cria_Xml247, .escreve = BG_XML_247, .le = {.razaoDoExercicio = true, .aPagar = true}};

} // namespace general_balance
