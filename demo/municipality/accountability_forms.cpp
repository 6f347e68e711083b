// What the accountants type on the forms of the accountability sub-annexes, for December: a row of each form, the
// pension contributions of VII and VIII for the last three months, and a group of one entity.
#include "demo/events/books.h"
#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr int kGrupoDaPrevidencia = 2;

// The last quarter of VII and VIII for the prefecture. Each month of a fund brings forward what the previous one
// left due, adds what was liquidated and takes out what was paid: patronal in values 1 to 4, employees' in 5 to 8.
void InsereContribuicoes(Books& books, const char* tabela, Currency liquidadoPatronal, Currency liquidadoServidor) {
    const QString ano = QString::number(books.Ano());
    const std::array<const char*, 4> fundos = {"ED", "SA", "FU", "DE"};
    std::vector<QByteArray> colunas;
    for (const char* fundo : fundos) {
        for (int valor = 1; valor <= 8; ++valor)
            colunas.push_back(QString("%1_VALOR%2").arg(fundo).arg(valor).toUtf8());
    }
    std::array<Currency, 8> devido{}; // per fund and part, what the previous month left due
    for (int mes = 10; mes <= 12; ++mes) {
        Fields linha{{"ENTIDADE", kPrefeitura}, {"MES", QString("%1").arg(mes, 2, 10, QChar('0'))}, {"ANO", ano}};
        for (size_t fundo = 0; fundo < fundos.size(); ++fundo) {
            for (size_t parte = 0; parte < 2; ++parte) {
                const Currency base = parte == 0 ? liquidadoPatronal : liquidadoServidor;
                const Currency liquidado = base.MulDiv(static_cast<qint64>(10 + fundo + mes), 20).Rounded();
                const Currency pago = liquidado.MulDiv(9, 10).Rounded();
                Currency& saldo = devido[2 * fundo + parte];
                const size_t primeira = 8 * fundo + 4 * parte;
                const Currency anterior = saldo;
                saldo += liquidado - pago;
                const std::array<Currency, 4> valores = {anterior, liquidado, pago, saldo};
                for (size_t i = 0; i < valores.size(); ++i)
                    linha.emplace_back(colunas[primeira + i].constData(), valores[i]);
            }
        }
        books.Insert(tabela, linha);
    }
}

void InsereFormularios(Books& books) {
    const QString ano = QString::number(books.Ano());
    const Fields dezembro{{"MES", "12"}, {"ANO", ano}};
    books.Insert("TCEMT_ANX_XXIV", {{"ENTIDADE", kPrefeitura},
                                    {"LEI", "2.114/2020"},
                                    {"DATA", QDate(books.Ano(), 12, 4)},
                                    {"VIGENCIA", QDate(books.Ano() + 1, 12, 31)},
                                    {"SEGMENTO", "Comércio varejista"},
                                    {"FINALIDADE", "Geração de empregos no centro histórico"},
                                    {"VALOR", 184'250.40_brl},
                                    {"TIPOBENEFICIO", "Redução de alíquota do ISSQN"}});
    books.Insert("TCEMT_ANX_XXV", {{"ENTIDADE", kPrefeitura},
                                   {"LEI", "2.114/2020"},
                                   {"DATA", QDate(books.Ano(), 12, 4)},
                                   {"VIGENCIA", QDate(books.Ano() + 1, 12, 31)},
                                   {"EMPRESA", "Cerâmica Boa Vista Ltda."}});
    books.Insert("TCEMT_ANX_XXIX", {{"ENTIDADE", kPrefeitura},
                                    {"DATA", QDate(books.Ano(), 12, 9)},
                                    {"PROCESSO", "TC-0412/2020"},
                                    {"RESPONSAVEL", "José Aparecido Nogueira"},
                                    {"MOTIVO", "Convênio da merenda sem prestação de contas"}});
    books.Insert("TCEMT_ANX_XXX", dezembro + Fields{{"ENTIDADE", kPrefeitura},
                                                    {"PROCESSO", "TC-0188/2019"},
                                                    {"PROCESSO_TCE", "TCE/MS 5.071/2019"},
                                                    {"PERIODO", "Janeiro a junho de 2019"},
                                                    {"MOTIVO", "Adiantamento de viagem sem comprovação"},
                                                    {"RESPONSAVEL", "Marta Regina Alencar"},
                                                    {"ENDRESP", "Rua das Paineiras, 310, Centro"},
                                                    {"CPF", "529.982.247-25"},
                                                    {"VALOR", 3'480.00_brl},
                                                    {"CONCLUSAO", "Débito recolhido aos cofres municipais"}});
    books.Insert("TCEMS_ANX_XXXI", dezembro + Fields{{"CODIGO", 1},
                                                     {"ENTIDADE", kPrevidencia},
                                                     {"VALOR_SERV_PRF", 412'380.15_brl},
                                                     {"VALOR_SERV_CAM", 18'904.22_brl},
                                                     {"VALOR_SERV_ADM", 36'117.80_brl},
                                                     {"VALOR_PATR_PRF", 597'951.21_brl},
                                                     {"VALOR_PATR_CAM", 27'411.12_brl},
                                                     {"VALOR_PATR_ADM", 52'370.81_brl},
                                                     {"VALOR_INAT_PEN", 9'842.60_brl},
                                                     {"VALOR_APLC_FIN", 71'230.44_brl},
                                                     {"VALOR_COMP_FIN", 15'600.00_brl},
                                                     {"VALOR_MULT_JUR", 1'204.37_brl},
                                                     {"VALOR_OUTR_REC", 880.00_brl},
                                                     {"VALOR_TOTAL", 1'243'892.72_brl}});
    books.Insert("TCEMT_ANX_XXXII", dezembro + Fields{{"ENTIDADE", kPrevidencia},
                                                      {"VL_PROV", 688'140.37_brl},
                                                      {"VL_OUTR", 41'922.10_brl},
                                                      {"VL_DADM", 23'515.06_brl},
                                                      {"VL_DAPL", 4'310.92_brl}});
    books.Insert("TCEMT_ANX_XXXIII", dezembro + Fields{{"ENTIDADE", kPrevidencia},
                                                       {"VL_PREF", 3'748'641.36_brl},
                                                       {"VL_CAMA", 171'856.55_brl},
                                                       {"VL_ADMI", 328'343.64_brl},
                                                       {"VL_INAT", 89'478.18_brl}});
    books.Insert("TCEMT_ANX_XXXIV", dezembro + Fields{{"ENTIDADE", kPrevidencia},
                                                      {"AL_PATRONAL", 16.00_brl},
                                                      {"AL_SERVIDOR", 11.00_brl},
                                                      {"AL_INATIVOS", 11.00_brl},
                                                      {"AL_PENSIONI", 11.00_brl},
                                                      {"FU_PATRONAL", "Lei Complementar 41/2005, art. 28"},
                                                      {"FU_SERVIDOR", "Lei Complementar 41/2005, art. 27"},
                                                      {"FU_INATIVOS", "Lei Complementar 41/2005, art. 27, § 1º"},
                                                      {"FU_PENSIONI", "Lei Complementar 41/2005, art. 27, § 2º"}});
}

} // namespace

void AddAccountabilityForms(Year& year) {
    Books& books = year.books;
    InsereFormularios(books);
    InsereContribuicoes(books, "TCEMT_ANX_VII", 61'250.00_brl, 42'108.30_brl);
    InsereContribuicoes(books, "TCEMT_ANX_VIII", 8'940.00_brl, 6'215.75_brl);
    books.Insert("TABEMPGRUPO", {{"GRUPO", kGrupoDaPrevidencia}, {"DESCRICAO", "Regime Próprio de Previdência"}});
    books.Insert("TABEMPREL", {{"GRUPO", kGrupoDaPrevidencia}, {"EMPRESA", kPrevidencia}});
}

} // namespace demo
