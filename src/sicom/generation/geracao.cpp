#include "sicom/generation/geracao.h"

#include "core/dm.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/files/delivery.h"
#include "platform/files/paths.h"
#include "platform/files/zip.h"
#include "platform/values/scaled.h"
#include "sicom/generation/impedimentos.h"
#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

constexpr char kNotaDosTextosDasLeis[] =
    "De forma adicional ao estabelecido neste layout, também deverão ser enviados os textos das Leis de Suplementação, "
    "Crédito Especial, Realocação de Recursos e Alteração do PPA, bem como dos Decretos de Abertura de Créditos "
    "Adicionais, nos formatos SUPXXXXYY.DOC, ESPXXXXYY.DOC, REAXXXXYY.DOC, PPAXXXXYY.DOC e DECXXXXYY.DOC "
    "respectivamente, onde XXXX (Número) YY (Ano) da Lei ou Decreto.";

std::vector<Leiaute> Escolhidos(const Pedido& pedido) {
    std::vector<Leiaute> escolhidos;
    for (const Leiaute& leiaute : Leiautes(pedido.tipo)) {
        if (leiaute.gera && (!pedido.arquivos || pedido.arquivos->contains(leiaute.codigo)))
            escolhidos.push_back(leiaute);
    }
    return escolhidos;
}

QString CodigoDoExcesso(const Leiaute& leiaute, const Remessa& remessa) {
    return remessa.mes == 0 ? "L.9999" : QString("M.%1.9999").arg(leiaute.codigo);
}

// PPA05820.doc, LDO05820.doc and LOA05820.doc for municipality 58. They are optional, so a missing one is passed over.
QStringList DocumentosDasLeis(const QString& pasta, Remessa& remessa) {
    const QString municipio = SoNumeros(remessa.conexao.Scalar("SELECT COD_MUNIC FROM CADCLI").Text());
    const QString sufixo = StrZero(municipio.toLongLong(), 3) + StrZero(remessa.exercicio % 100, 2) + ".doc";
    QStringList documentos;
    for (const char* lei : {"PPA", "LDO", "LOA"}) {
        if (const auto documento = FindIgnoringCase(pasta, lei + sufixo))
            documentos.append(*documento);
    }
    return documentos;
}

void TravaDiario(Remessa& remessa) {
    try {
        remessa.conexao.Execute(remessa.Sql("UPDATE TABEMPRESA SET TRAVADIARIO = :fim WHERE EMPRESA = :entidade"));
    } catch (const Error& falha) {
        throw Error(QString("Erro ao tentar travar o Diário para a entidade %1\n\n").arg(remessa.entidade) +
                    falha.Message());
    }
}

// Behind the closing message the progress tells how the run ended. The files are in place and the diary is locked by
// then, so a cancel that comes now has nothing left to stop.
void MostraOFim(Progress& progresso, Acompanhamento& acompanhamento, const QString& desfecho) {
    acompanhamento.Terminou(desfecho);
    try {
        progresso.Begin(desfecho, 1, 1);
    } catch (const Cancelled&) {
    }
}

} // namespace

Desfecho TDmArqs_2020::Gera_arquivos(const Pedido& pedido, Progress& progresso, Acompanhamento& acompanhamento) {
    log_ = {};
    arquivos_.clear();
    entregou_ = false;
    const std::vector<Leiaute> leiautes = Escolhidos(pedido);
    if (leiautes.empty()) {
        dm_.Mensagem(kNenhumArquivoEscolhido, MessageKind::Warning);
        return Desfecho::Impedida;
    }
    Remessa remessa(dm_, pedido.entidade, pedido.tipo == TipoArq::LOA ? 0 : pedido.mes);
    if (!PodeGerar(remessa, pedido.tipo, acompanhamento))
        return Desfecho::Impedida;

    Deliver(pedido.caminho, [&](const Delivery& entrega) {
        acompanhamento.Comecou(static_cast<int>(leiautes.size()));
        for (const Leiaute& leiaute : leiautes)
            Escreve(leiaute, remessa, entrega, {log_, progresso, acompanhamento});
        if (pedido.zipar)
            CompactaArquivos(pedido, remessa, entrega, progresso);
        progresso.ThrowIfCancelled();
    });
    entregou_ = true;
    if (pedido.tipo == TipoArq::Mensal && log_.ErrosGeral() == 0)
        TravaDiario(remessa);
    return Anuncia(remessa, progresso, acompanhamento);
}

bool TDmArqs_2020::PodeGerar(Remessa& remessa, TipoArq tipo, Acompanhamento& acompanhamento) {
    VerificaCodigosDoTCE(remessa, log_);
    VerificaRegistrosDoMes(remessa, tipo, log_);
    if (log_.ErrosGeral() > 0)
        acompanhamento.Errou(log_.ErrosGeral());
    std::optional<QString> impedimento =
        log_.ErrosGeral() > 0 ? "Existem inconsistências a serem corrigidas!!!" : ImpedimentoDaEntidade(remessa);
    if (!impedimento && tipo == TipoArq::Mensal)
        impedimento = ImpedimentoDoMes(remessa);
    if (impedimento)
        dm_.Mensagem(*impedimento, MessageKind::Warning);
    return !impedimento;
}

void TDmArqs_2020::Escreve(const Leiaute& leiaute, Remessa& remessa, const Delivery& entrega, Relato relato) {
    const QString nome = NomeDoArquivo(leiaute, remessa);
    Arquivo arquivo(entrega.Path(nome), CodigoDoExcesso(leiaute, remessa), relato);
    ArquivoGerado& gerado = arquivos_.emplace_back(ArquivoGerado{.nome = nome});
    relato.acompanhamento.Abriu(nome);
    try {
        try {
            leiaute.gera(remessa, arquivo);
        } catch (const NumericOverflow& estouro) {
            // An absurd stored amount ends this file's lines where it was met, not the whole delivery.
            arquivo.RegistraEstouro(estouro.Message());
        }
        gerado = arquivo.FechaArquivo(leiaute.brancos, remessa.dtGeracao);
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
        gerado.situacao = Situacao::DadosIncorretos;
        relato.acompanhamento.Fechou(gerado);
        throw;
    }
    relato.acompanhamento.Fechou(gerado);
}

void TDmArqs_2020::CompactaArquivos(const Pedido& pedido, Remessa& remessa, const Delivery& entrega,
                                    Progress& progresso) const {
    progresso.Begin("Compactando os arquivos");
    QStringList lista;
    for (const ArquivoGerado& arquivo : arquivos_)
        lista.append(entrega.Path(arquivo.nome));
    if (pedido.tipo == TipoArq::LOA && !EmBranco(pedido.caminhoDoc))
        lista += DocumentosDasLeis(pedido.caminhoDoc.trimmed(), remessa);
    const QString nome =
        QString("TCEMS_%1_%2_%3.zip").arg(NomeDoTipo(pedido.tipo)).arg(pedido.entidade).arg(StrZero(remessa.mes, 2));
    WriteZip(entrega.Path(nome), lista, progresso.StopToken());
}

Desfecho TDmArqs_2020::Anuncia(const Remessa& remessa, Progress& progresso, Acompanhamento& acompanhamento) {
    const bool comErros = log_.ErrosGeral() > 0;
    const QString desfecho = comErros ? "Arquivos gerados com Erro!!!" : "Arquivos gerados com Sucesso!!!";
    MostraOFim(progresso, acompanhamento, desfecho);
    dm_.Mensagem(desfecho, comErros ? MessageKind::Error : MessageKind::Information);
    if (comErros)
        return Desfecho::ComErros;
    if (remessa.reg90AOC)
        dm_.Mensagem(kNotaDosTextosDasLeis, MessageKind::Information);
    return Desfecho::ComSucesso;
}

} // namespace sicom
