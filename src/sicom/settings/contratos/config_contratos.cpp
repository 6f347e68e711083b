#include "sicom/settings/contratos/config_contratos.h"

#include "core/classification.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

#include <QSet>

namespace sicom {
namespace {

// ENVIO_DETALHADO repeats the choice for the second column of marks; it is never written.
constexpr char kContratos[] = R"(
    SELECT EMPRESA, CODIGO, CONTRATONUM, OBJETO, ENVIO_PADRAO_TCE, ENVIO_PADRAO_TCE AS ENVIO_DETALHADO, DTASSI,
           DTENVIO_TCE, VIGENF
    FROM CONTRATOS
    ORDER BY EMPRESA, ANO DESC, CODIGO DESC)";

// A number typed short in the code's mask, "12  /", stands for the numbers that end in it, as "0012/20" does.
QString TrechoDoCodigo(const QString& digitado) {
    const qsizetype barra = digitado.indexOf(u'/');
    if (barra < 0)
        return digitado.trimmed();
    return SoNumeros(QStringView(digitado).first(barra)) + u'/' + SoNumeros(QStringView(digitado).sliced(barra + 1));
}

} // namespace

ConfiguracaoDeContratos::ConfiguracaoDeContratos(TDM& dm) : dm_(dm) {
    linhas_.Reset(LoadTable(dm_.Conexao().Query(kContratos, {})));
    const auto semTexto = [](const Row&) { return QString(); };
    linhas_.SetColumns({{"EMPRESA", "Empresa"},
                        {"CODIGO", "Código"},
                        {"CONTRATONUM", "Núm. Detalhado"},
                        {"OBJETO", "Objeto"},
                        {.field = "ENVIO_PADRAO_TCE", .caption = "Enviar código", .text = semTexto},
                        {.field = "ENVIO_DETALHADO", .caption = "Enviar detalhado", .text = semTexto},
                        {"DTASSI", "Data Assin."},
                        {.field = "DTENVIO_TCE", .caption = "Data Envio TCE", .editable = true}});
}

bool ConfiguracaoDeContratos::EnviaCodigo(const Row& contrato) {
    return contrato.Text("ENVIO_PADRAO_TCE").trimmed() == u"C";
}

Table::Predicate ConfiguracaoDeContratos::Filtro(const FiltroDeContratos& filtro) const {
    QSet<QString> aditados;
    if (filtro.ativoEm.isValid()) {
        for (const db::Row& aditamento : dm_.Conexao().Query(
                 "SELECT DISTINCT CONTRATO FROM CONTRATOSADITAMENTO WHERE DATAENCERRAMENTO >= :dia ORDER BY 1",
                 {{"dia", filtro.ativoEm}}))
            aditados.insert(aditamento.Text("CONTRATO").trimmed());
    }
    return [filtro, aditados, codigo = TrechoDoCodigo(filtro.codigo)](const Row& contrato) {
        if (!codigo.isEmpty() && !contrato.Text("CODIGO").contains(codigo))
            return false;
        if (filtro.assinatura.isValid() && contrato.Date("DTASSI") != filtro.assinatura)
            return false;
        if (!filtro.objeto.isEmpty() && !contrato.Text("OBJETO").toLower().contains(filtro.objeto.toLower()))
            return false;
        if (!filtro.numero.isEmpty() && contrato.Text("CONTRATONUM") != filtro.numero)
            return false;
        if (filtro.empresa && (contrato.IsNull("EMPRESA") || contrato.Int("EMPRESA") != *filtro.empresa))
            return false;
        return !filtro.ativoEm.isValid() || contrato.Date("VIGENF") >= filtro.ativoEm ||
               aditados.contains(contrato.Text("CODIGO").trimmed());
    };
}

void ConfiguracaoDeContratos::Alterna(int linha) {
    const Value novo = EnviaCodigo(linhas_.Rows()[linha]) ? "D" : "C";
    linhas_.Set(linha, {{"ENVIO_PADRAO_TCE", novo}, {"ENVIO_DETALHADO", novo}});
}

void ConfiguracaoDeContratos::Confirma() {
    // The contract file of each month takes the contracts whose send date falls in that month of the exercise.
    for (const RowChange& alteracao : linhas_.Edits().Changes()) {
        const QDate envio = alteracao.after.Date("DTENVIO_TCE");
        if (alteracao.kind == ChangeKind::Update && envio.isValid() && envio.year() != dm_.Exercicio()) {
            throw LinhaRecusada(CampoRecusado("DTENVIO_TCE", QString("A \"Data Envio TCE\" do contrato %1 deve ser "
                                                                     "do exercício de %2!!!")
                                                                 .arg(alteracao.after.Text("CODIGO").trimmed())
                                                                 .arg(dm_.Exercicio())),
                                alteracao.index);
        }
    }
    linhas_.Save(dm_.Conexao(),
                 {.table = "CONTRATOS",
                  .key = {"CODIGO"},
                  .readOnly = {"EMPRESA", "CONTRATONUM", "OBJETO", "ENVIO_DETALHADO", "DTASSI", "VIGENF"}});
}

} // namespace sicom
