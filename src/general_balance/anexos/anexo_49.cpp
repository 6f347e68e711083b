#include "general_balance/anexos/anexo_49.h"

#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/values/number_text.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCamposDoLimite[] = {{"NUMERO", FieldType::Integer},
                                            {"TITULO", FieldType::Text, 155},
                                            {"PERCENTUAL", FieldType::Real},
                                            {"VALOR", FieldType::Money}};
constexpr CampoDoAnexo kCampos[] = {{"NUMERO", FieldType::Integer},
                                    {"TITULO", FieldType::Text, 100},
                                    {"VALOR", FieldType::Money},
                                    {"FILTRO", FieldType::Text, 5}};

// Titles go trimmed, so the indented lines 9 to 12 lose their blanks in the XML only.
constexpr CelulaDoAnexo kCelulasDoLimite[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Aparado},
                                              {"PERCENTUAL", lrf::Tag::ColunaDado, FormaDaCelula::Curto},
                                              {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};
constexpr CelulaDoAnexo kCelulas[] = {{"TITULO", lrf::Tag::Descricao, FormaDaCelula::Aparado},
                                      {"VALOR", lrf::Tag::ColunaDado, FormaDaCelula::Curto}};

constexpr const char* kValor[] = {"VALOR"};
constexpr TotalDoAnexo kResultado[] = {{9, kValor, "10+11+"}, {8, kValor, "9+12+"}, {13, kValor, "7+8-"}};
constexpr TotalDoAnexo kReserva[] = {{18, kValor, "14+15+16-17+"}};

// Groups 3 and 4 store group number 2, as the court's line entry always did.
constexpr DocumentoDigitado kDocumentos[] = {
    {.campos = kCamposDoLimite, .celulas = kCelulasDoLimite},
    {.campos = kCampos, .celulas = kCelulas},
    {.campos = kCampos, .celulas = kCelulas, .grupoGuardado = 2, .totais = kResultado},
    {.campos = kCampos, .celulas = kCelulas, .grupoGuardado = 2, .totais = kReserva}};

constexpr LinhaFixa kLinhas[] = {
    {1, 1,
     "Valor total das Remunerações, proventos e pensões dos segurados vinculados ao RPPS do exercício {Y-1}(Portaria "
     "MPS nº 402/2008, Art. 15)",
     ""},
    {1, 2, "Limite para taxa de administração definido em Lei", ""},
    {1, 3, "Despesas da Administração - RPPS (Portaria MPS nº 402/08, Art. 15, I)", ""},
    {2, 4, "Base de cálculo utilizada para a Receita de custeio administrativo", ""},
    {2, 5, "Alíquota definida em Lei para Receita de custeio administrativo", ""},
    {2, 6, "Receita Prevista para Custeio Administrativo", "SOMA"},
    {3, 7, "Receita Recebida para Custeio Administrativo", ""},
    {3, 8, "(-) Despesas empenhadas da Administração - RPPS¹", "SOMA"},
    {3, 9, "    Despesas Correntes", "SOMA"},
    {3, 10, "       Pessoal e encargos sociais", ""},
    {3, 11, "       Demais despesas correntes", ""},
    {3, 12, "   Despesas de Capital²", ""},
    {3, 13, "(=) Resultado", "SOMA"},
    {4, 14, "Saldo de Reserva em 31/12/{Y-1}", ""},
    {4, 15, "(+) Aplicações", ""},
    {4, 16, "(-) Resgates", ""},
    {4, 17, "(+/-) Rendimentos das aplicações", ""},
    {4, 18, "(=) Saldo de Reserva em 31/12/{Y}", "SOMA"},
};

constexpr int kBase = 4;
constexpr int kAliquota = 5;
constexpr int kReceitaPrevista = 6;

// The value of a line, or nothing when the document (stored or not) lacks it or it is empty.
std::optional<Currency> Valor(const Table& documento, int numero) {
    const Row* linha = documento.IsEmpty() ? nullptr : documento.Find({{"NUMERO", numero}});
    if (!linha || linha->IsNull("VALOR"))
        return std::nullopt;
    return linha->Money("VALOR");
}

} // namespace

constexpr AnexoDigitado kAnexo49{.numero = "49",
                                 .numeroXml = 49,
                                 .documentos = kDocumentos,
                                 .linhasFixas = kLinhas,
                                 .layout = ":/src/general_balance/anexos/anexo_49.layout"};

void Calcular_ColunasXML49(std::span<Table> documentos) {
    if (documentos.size() >= 2) {
        Table& prevista = documentos[1];
        if (Row* linha = prevista.Find({{"NUMERO", kReceitaPrevista}})) {
            const Currency base = Valor(prevista, kBase).value_or(Currency());
            const Currency aliquota = Valor(prevista, kAliquota).value_or(Currency());
            linha->Set("VALOR", base.IsPositive() && aliquota.IsPositive() ? base.Share(aliquota) : Currency());
        }
    }
    Calcular_Colunas(kAnexo49, documentos);
}

bool BG_XML_49_Validar(Execucao& execucao, const Documentos& documentos) {
    const int entidade = execucao.chaves.Entidade();
    const auto linhasDe = [&](int grupo) {
        const Table* documento = documentos.Grupo(grupo);
        return documento ? LinhasDaEntidade(kAnexo49, grupo, *documento, entidade, documentos.nomes.value(grupo - 1))
                         : Table();
    };
    const Table limite = linhasDe(1);
    if (limite.IsEmpty())
        return true;
    const Currency despesas = Valor(limite, 3).value_or(Currency());
    const Currency empenhadas = Valor(linhasDe(3), 8).value_or(Currency());
    if (despesas == empenhadas)
        return true;
    execucao.GravaMemoValidacoes(
        documentos.nomes.value(0),
        "Valores: " + FormatMoney(despesas) + " = " + FormatMoney(empenhadas) +
            " \nO valor das Despesas da Administração - RPPS (linha 3 coluna 2) \ndevem ser igual ao valor informado "
            "nas Despesas empenhadas da Administração - RPPS (linha 8 coluna 1). !");
    return false;
}

constinit const Ganchos kGanchosAnexo49{
    .escreve = [](Execucao& execucao,
                  const Documentos& documentos) { return EscreveDigitado(kAnexo49, execucao, documentos); },
    .valida = BG_XML_49_Validar};

} // namespace general_balance
