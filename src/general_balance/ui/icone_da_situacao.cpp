#include "general_balance/ui/icone_da_situacao.h"

namespace general_balance::ui {

::ui::Icon IconeDaSituacao(Situacao situacao) {
    switch (situacao) {
    case Situacao::Erro: return ::ui::Icon::StatusError;
    case Situacao::Sucesso: return ::ui::Icon::StatusSuccess;
    case Situacao::Executando: return ::ui::Icon::StatusRunning;
    case Situacao::SemInformacao: return ::ui::Icon::StatusInformation;
    case Situacao::NaoInformado: return ::ui::Icon::StatusNone;
    }
    return ::ui::Icon::StatusNone;
}

} // namespace general_balance::ui
