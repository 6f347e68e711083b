#include "tests/general_balance/digitados.h"

#include "tests/general_balance/arquivo_lido.h"

namespace general_balance {

std::map<QString, Lido> LeAnexos(const QByteArray& xml) {
    std::map<QString, Lido> anexos;
    const ArquivoLido arquivo = LeArquivoAnual(xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos) {
        Lido& lido = anexos[anexo.numero];
        for (const ArquivoLido::Grupo& grupo : anexo.grupos) {
            Lido::Grupo& doLido = lido.grupos.emplace_back(Lido::Grupo{grupo.numero, grupo.descricao, {}});
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                Lido::Linha& daLinha = doLido.linhas.emplace_back(Lido::Linha{linha.numero, {}});
                for (const ArquivoLido::Celula& celula : linha.celulas)
                    if (celula.nome != u"numero")
                        daLinha.celulas << celula.nome + "=" + celula.texto;
            }
        }
        if (!anexo.nota.isEmpty())
            lido.nota = anexo.nota;
    }
    return anexos;
}

// The number of lines of each group's set, and their numbers.
std::vector<QList<int>> Numeros(tela::DigitacaoDoAnexo& digitacao, int grupos) {
    std::vector<QList<int>> numeros;
    for (int grupo = 1; grupo <= grupos; ++grupo) {
        QList<int>& doGrupo = numeros.emplace_back();
        for (const Row& linha : digitacao.Conjuntos().Conjunto(grupo).Rows())
            doGrupo << linha.Int("NUMERO");
    }
    return numeros;
}

QList<int> DeAte(int primeiro, int ultimo) {
    QList<int> numeros;
    for (int numero = primeiro; numero <= ultimo; ++numero)
        numeros << numero;
    return numeros;
}

} // namespace general_balance
