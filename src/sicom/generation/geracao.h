// A run of "Gerar TXT": the checks, the files, the archive, the diary lock and the closing message.
#pragma once

#include "platform/base/error.h"
#include "sicom/generation/arquivo.h"
#include "sicom/generation/pedido.h"

class Delivery;
class TDM;

namespace sicom {

enum class Desfecho {
    Impedida, // A check stopped the run before any file.
    ComErros,
    ComSucesso,
};

// Said, by the screen before it starts and by the run itself, of a run with no file chosen.
inline constexpr char kNenhumArquivoEscolhido[] = "Nenhum arquivo foi selecionado para a geração!!!";

class TDmArqs_2020 {
public:
    explicit TDmArqs_2020(TDM& dm) : dm_(dm) {}

    // Bad data ends in ComErros, and the files replace the earlier ones as a set. A failure of the disk or of the
    // database is thrown, and so is a cancel; then every earlier file of the folder, the archive included, is left as
    // it was and the diary is not locked. A run with no file to write is Impedida: it writes no archive either and
    // locks nothing.
    Desfecho Gera_arquivos(const Pedido& pedido, Progress& progresso, Acompanhamento& acompanhamento);

    // Both hold the last run, however it ended.
    const LogErros& Log() const { return log_; }
    const std::vector<ArquivoGerado>& Arquivos() const { return arquivos_; }
    // Whether its files replaced the earlier ones: a cancel can still come after, while the diary is locked.
    bool Entregou() const { return entregou_; }

private:
    bool PodeGerar(Remessa& remessa, TipoArq tipo, Acompanhamento& acompanhamento);
    void Escreve(const Leiaute& leiaute, Remessa& remessa, const Delivery& entrega, Relato relato);
    void CompactaArquivos(const Pedido& pedido, Remessa& remessa, const Delivery& entrega, Progress& progresso) const;
    Desfecho Anuncia(const Remessa& remessa, Progress& progresso, Acompanhamento& acompanhamento);

    TDM& dm_;
    LogErros log_;
    std::vector<ArquivoGerado> arquivos_;
    bool entregou_ = false;
};

} // namespace sicom
