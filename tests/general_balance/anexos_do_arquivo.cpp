#include "tests/general_balance/anexos_do_arquivo.h"

#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "tests/general_balance/arquivo_lido.h"

#include <gtest/gtest.h>

namespace general_balance {

Corrida Executa(TDM& dm, Progress& progress, std::optional<QString> entidade,
                std::initializer_list<const char*> numeros) {
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char* numero : numeros)
        tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
    MotorDoBalanco motor(dm, tabela);
    motor.chaves = *ChavesDaEntidade(dm, entidade);
    motor.CarregarAnexos();
    PainelGravado painel;
    Corrida corrida;
    corrida.gerou = motor.GerarXML(painel, progress);
    if (corrida.gerou)
        corrida.xml = motor.GerarXMLBG(painel, progress);
    corrida.relatorio = motor.memoValidacoes;
    return corrida;
}

std::map<int, Linhas> LeValoresDosAnexos(const QByteArray& xml) {
    std::map<int, Linhas> anexos;
    const ArquivoLido arquivo = LeArquivoAnual(xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos) {
        Linhas& linhas = anexos[anexo.numero.toInt()];
        for (const ArquivoLido::Grupo& grupo : anexo.grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                std::vector<Currency>& valores = linhas[linha.numero.toInt()];
                for (const Currency& valor : linha.Valores())
                    valores.push_back(valor);
            }
    }
    return anexos;
}

} // namespace general_balance
