#include "general_balance/tela/impressao_da_lista.h"

#include "core/dm.h"
#include "core/document_store.h"
#include "core/print/header.h"
#include "general_balance/execucao.h"
#include "general_balance/tabela.h"

namespace general_balance::tela {

std::optional<QString> ImprimeDaLista(Execucao& execucao, std::span<const TelaDoAnexo> telas,
                                      const QString& documento) {
    const auto tela = std::find_if(telas.begin(), telas.end(), [&](const TelaDoAnexo& t) {
        return documento == QString("BG_XML_%1_%2.XML").arg(QLatin1String(t.numero), execucao.chaves.entidadePadrao);
    });
    QString aviso = kRelatorioIndisponivel;
    const bool doModulo = tela != telas.end() && tela->ganchos.imprime &&
                          (tela->impressao == Impressao::Modulo || tela->impressao == Impressao::DoGuardado);
    const DefinicaoDoAnexo* anexo = doModulo ? AnexoPorNumero(Anexos(), QString::fromLatin1(tela->numero)) : nullptr;
    if (anexo && tela->impressao == Impressao::DoGuardado &&
        !XML_DB_EXISTE(execucao.dm.Conexao(), NomePrincipal(*anexo, execucao.chaves.entidadePadrao))) {
        aviso = anexo->Legenda(execucao.chaves.tipoAnexo) + "\n\nEste anexo " +
                (anexo->geracao == EtapaDeGeracao::VerificaStatus ? kAnexoNaoDigitado : kAnexoNaoGerado);
    } else if (doModulo) {
        // The statements that an annex prints take the annex's header too.
        const CabecalhoDosRelatorios cabecalho(execucao.dm, Muda_Cabecalho(execucao.dm, execucao.chaves.Entidade()));
        tela->ganchos.imprime(execucao);
        return std::nullopt;
    }
    if (tela != telas.end() && tela->impressao == Impressao::OutroPrograma)
        aviso = QString::fromUtf8(tela->mensagemDaImpressao);
    execucao.dm.Mensagem(aviso, MessageKind::Warning);
    return aviso;
}

} // namespace general_balance::tela
