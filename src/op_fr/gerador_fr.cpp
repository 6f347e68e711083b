#include "op_fr/gerador_fr.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "op_fr/entrega/destino.h"
#include "op_fr/entrega/numeros.h"
#include "op_fr/fiscalizacao/tabela_do_tribunal.h"
#include "platform/files/delivery.h"

#include <QFileInfo>

namespace op_fr {
namespace {

constexpr int kTipoFiscalizacaoReceita = 5;

Anexo GeraXML10(const std::vector<LinhaDoTribunal>& linhas) {
    Anexo anexo({.numero = 10, .descricao = "Anexo 10 - FR", .tipo = kTipoFiscalizacaoReceita});
    anexo.NovoGrupo();
    for (const auto& [numero, descricao, valores] : linhas) {
        anexo.CriaLinha(numero, descricao.trimmed(),
                        TextosValores({
                            valores.previsaoInicial,
                            valores.previsaoAtualizada,
                            valores.noBimestre,
                            Percentual(valores.noBimestre, valores.previsaoAtualizada),
                            valores.ateOBimestre,
                            Percentual(valores.ateOBimestre, valores.previsaoAtualizada),
                            valores.Saldo(),
                        }));
    }
    return anexo;
}

} // namespace

bool GeradorFR::FaltaDeParaDeReceitas() const {
    return dm_.Conexao().Exists(R"(
        SELECT 1
        FROM RECTAB T
        JOIN RECDIS F ON F.CODRE = T.CODRE
        WHERE T.CODRE LIKE '1718.99.1.1%' AND COALESCE(T.COD_TCE, '') = '')");
}

void GeradorFR::GeraArquivo(const QString& caminho, int bimestre, Acompanhamento& acompanhamento) {
    acompanhamento.ProgressoTotal(1, 0);
    acompanhamento.AtualizaStatus(kLinhaDoAnexo10, 0, Situacao::Gerando);
    auto linhas = CarregaTabelaDoTribunal(dm_.Config().Arquivo(Pasta::Tabelas, kTabelaDeReceitas));
    Preenche(linhas, ReceitaDoBimestre(dm_.Conexao(), dm_.Exercicio(), bimestre));
    acompanhamento.ProgressoTotal(2, 1);
    const QString nome = QString("FR_%1_Bimestre_%2.XML").arg(bimestre).arg(dm_.Exercicio());
    const QFileInfo arquivo(ArquivoPrincipal(caminho, nome));
    Deliver(arquivo.path(),
            [&](const Delivery& entrega) { Salva({GeraXML10(linhas)}, entrega.Path(arquivo.fileName())); });
    // The annex logs no errors: written, it is whole.
    acompanhamento.AtualizaStatus(kLinhaDoAnexo10, 0, Situacao::SemErros);
}

} // namespace op_fr
