#include "demo/codes/despesas.h"

#include "demo/codes/nearest.h"
#include "demo/events/books.h"

namespace demo {
namespace {

constexpr char kFornecedores[] = "213110101";
constexpr char kOutrasObrigacoes[] = "218919900";

constexpr NaturezaDeDespesa kNaturezas[] = {
    {"3.1.90.11.01", "Vencimentos e Salários", "311110101", "211110101"},
    {"3.1.90.01.01", "Proventos - Pessoal Civil", "321110100", "211210100"},
    {"3.1.90.03.01", "Pensões - Pessoal Civil", "322110100", "211210100"},
    {"3.1.90.13.02", "Contribuições Previdenciárias - INSS", "312230100", "211430101"},
    {"3.1.91.13.03", "Contribuição Patronal para o RPPS", "312120100", "211420100"},
    {"3.2.90.21.01", "Juros da Dívida com Instituições Financeiras", "212510100 P", "212510100 F"},
    {"3.3.90.39.17", "Manutenção de Máquinas e Equipamentos", "332319900", kFornecedores},
    {"3.3.90.39.43", "Serviços de Energia Elétrica", "332319900", kFornecedores},
    {"3.3.90.39.63", "Serviços Gráficos", "332319900", kFornecedores},
    {"3.3.90.39.78", "Limpeza e Conservação", "332319900", kFornecedores},
    {"3.3.90.14.14", "Diárias no País", "332110100", "218910200"},
    {"3.3.90.30.16", "Material de Expediente", "331119900", kFornecedores},
    {"3.3.90.30.07", "Gêneros de Alimentação", "331119900", kFornecedores},
    {"3.3.90.30.22", "Material de Limpeza e Produtos de Higienização", "331119900", kFornecedores},
    {"3.3.90.30.24", "Material para Manutenção de Bens Imóveis", "331119900", kFornecedores},
    {"3.3.90.30.01", "Combustíveis Automotivos", "331110100", kFornecedores},
    {"3.3.90.30.02", "Combustíveis para Outras Finalidades", "331110100", kFornecedores},
    {"3.3.90.30.03", "Lubrificantes Automotivos", "331110100", kFornecedores},
    {"3.3.90.32.03", "Material Destinado à Assistência Social", "331210100", kFornecedores},
    {"3.3.90.33.01", "Passagens para o País", "332319900", kFornecedores},
    {"3.3.90.35.01", "Assessoria e Consultoria Técnica ou Jurídica", "332310100", kFornecedores},
    {"3.3.90.36.15", "Locação de Imóveis", "332219900", kFornecedores},
    {"3.3.90.47.12", "Contribuição para o PASEP", "372130200", kOutrasObrigacoes},
    {"3.3.90.93.02", "Restituições", "399610000", kOutrasObrigacoes},
    {"3.3.50.43.01", "Instituições de Caráter Assistencial", "353110300", kOutrasObrigacoes},
    {"3.3.71.70.01", "Rateio pela Participação em Consórcio Público", "355010000", kOutrasObrigacoes},
    {"4.4.90.52.42", "Mobiliário em Geral", "123110300", kFornecedores},
    {"4.4.90.52.35", "Equipamentos de Processamento de Dados", "123110200", kFornecedores},
    {"4.4.90.51.91", "Obras em Andamento", "123210601", kFornecedores},
    {"4.4.90.33.01", "Passagens para o País", "123210601", kFornecedores},
    {"4.4.90.35.01", "Assessoria e Consultoria Técnica ou Jurídica", "123210601", kFornecedores},
    {"4.4.90.39.05", "Serviços Técnicos Profissionais", "123210601", kFornecedores},
    {"4.5.90.61.03", "Terrenos", "123210104", kFornecedores},
    {"4.6.90.71.01", "Amortização da Dívida com Instituições Financeiras", "222110200", "212110200"},
};

} // namespace

std::span<const NaturezaDeDespesa> NaturezasDeDespesa() {
    return kNaturezas;
}

const NaturezaDeDespesa& NaturezaDaDespesa(const QString& catec) {
    // A sheet's code ends in 00, which is no nearer to 01 than to 16.
    return Nearest(kNaturezas, &NaturezaDeDespesa::catec, catec.endsWith(".00") ? catec.chopped(2) : catec);
}

Fields PartesDaNatureza(const QString& catec) {
    const QStringList partes = catec.split(u'.');
    return {{"CATEGORIA", partes.value(0)},
            {"GRUPO", partes.value(1)},
            {"MODALIDADE", partes.value(2)},
            {"ELEMENTO", partes.value(3)},
            {"DESDOBRO", partes.value(4)}};
}

void RegistraNatureza(Books& books, const QString& catec, const QString& nome) {
    books.Insert("TABCATEC", PartesDaNatureza(catec) +
                                 Fields{{"CATEC", catec}, {"NOME", nome}, {"VALIDO", "S"}, {"EXCLUIDO", "N"}});
}

} // namespace demo
