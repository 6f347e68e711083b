// Annex 9: the revenue that the municipality waives, and what makes up for it.
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/diretrizes.h"

namespace op_fr {
namespace {

const QStringList kTextosObrigatorios{"TRIBUTO", "MODALIDADE", "SETOR"};

void Verifica(const Redacao& redacao, const Row& renuncia) {
    for (const QString& campo : kTextosObrigatorios) {
        if (renuncia.Text(campo).trimmed().isEmpty())
            redacao.AdicionaErro("Campo texto está vazio",
                                 "O campo " + campo +
                                     " do Anexo 9 (Quadro de renúncia de receitas da LDO) está vazio. Abra o módulo "
                                     "PPA/LDO e verifique a aba 9 da tela de digitação dos anexos da LDO.");
    }
}

} // namespace

void GeraXML9(const Redacao& redacao) {
    const Table renuncias =
        CarregaRenuncias(redacao.conexao).Where([](const Row& renuncia) { return TrienioDe(renuncia) != Trienio(); });
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo();
    for (const Row& renuncia : renuncias) {
        QStringList valores;
        for (const QString& campo : kTextosObrigatorios)
            valores << renuncia.Text(campo);
        anexo.CriaLinha(renuncia.Int("COD"), {},
                        valores << TextosValores(TrienioDe(renuncia)) << renuncia.Text("COMPE"));
        Verifica(redacao, renuncia);
    }

    // With nothing waived, the court receives this placeholder rather than an empty group.
    if (renuncias.IsEmpty()) {
        const QString exemplo = "Texto de Exemplo";
        anexo.CriaLinha({}, {exemplo, exemplo, exemplo, "0.00", "0.00", "0.00", exemplo});
    }
}

} // namespace op_fr
