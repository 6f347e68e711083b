-- Commitments, liquidations and payments. Annulments are further rows, with negative amounts.

-- Commitments; a reinforcement or an annulment names its commitment in PKEMPA.
CREATE TABLE DESPES (
    PKEMP            INTEGER NOT NULL,
    PKEMPA           INTEGER,
    PKEMPR           INTEGER,
    PKEMPE           INTEGER,
    NEMPG            INTEGER,
    TPEM             VARCHAR(2),
    FICHA            INTEGER,
    DATAE            DATE,
    VADEM            NUMERIC(15,2),
    VAPAG            NUMERIC(15,2),
    DTPAG            DATE,
    ANULA            NUMERIC(15,2),
    SUBEM            INTEGER,
    SUBEMPENHADO     NUMERIC(15,2),
    CATEC            VARCHAR(12),
    CATEC_ANT        VARCHAR(12),
    CFPRO_ANT        VARCHAR(21),
    CODLO_ANT        VARCHAR(8),
    CATEGORIA        VARCHAR(1),
    GRUPO            VARCHAR(1),
    MODALIDADE       VARCHAR(2),
    ELEMENTO         VARCHAR(2),
    DESDOBRO         VARCHAR(2),
    VINGRUPO         VARCHAR(3),
    VINCODIGO        VARCHAR(3),
    CODIF            INTEGER,
    CONTRATO         VARCHAR(10),
    NUMLIC           INTEGER,
    PROCLIC          VARCHAR(9),
    PRODU            BLOB SUB_TYPE TEXT,
    LICIT            VARCHAR(30),
    PROC             VARCHAR(12),
    FRI              INTEGER,
    FRG              VARCHAR(3),
    FRC              VARCHAR(4),
    FONRO            BIGINT,
    FONTE_STN        VARCHAR(10),
    AJUSTE_AUDESP    VARCHAR(20),
    ORDCRE           INTEGER,
    DESCO            NUMERIC(15,2),
    NUMPED           VARCHAR(10),
    REFORCO          VARCHAR(1),
    CONVENIO         INTEGER,
    BALCO_CREDITO    VARCHAR(21),
    BALCO_DEBITO     VARCHAR(21),
    NUMLICMOD        VARCHAR(20),
    OBS_DIVERSAS     VARCHAR(255),
    RESERVA          INTEGER,
    CATEC_STN        VARCHAR(12),
    SUBDESDOBRO      VARCHAR(8),
    DT_APURACAO      DATE,
    PKDIV            INTEGER,
    PK_AD_REQ        INTEGER,
    ANO_RESTO        VARCHAR(4),
    NPROCLIQUID      VARCHAR(1),
    TIPO             VARCHAR(2),
    TIPO_MSC         VARCHAR(2),
    ANO_REF          VARCHAR(4),
    CATEC_ANT2       VARCHAR(12),
    UE_AUDESP        INTEGER,
    VAORIGINAL       NUMERIC(15,2),
    ENCAMPACAO       VARCHAR(1),
    VADEM_ENCAMPACAO DOUBLE PRECISION,
    COD_TCE          VARCHAR(18),
    CODUNI_MS        INTEGER,
    TIPO_FUNDMT      VARCHAR(2),
    CODOBRA          INTEGER,
    HISTOTCE         INTEGER,
    TRANSFENTIDADE   INTEGER,
    PRIMARY KEY (PKEMP)
);
CREATE INDEX DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX DESPES_CONTRATO ON DESPES (CONTRATO);

-- The classification of a commitment, as São Paulo's court wants it.
CREATE TABLE ADP_CCR_EMISSAOEMPENHO (
    EMPRESA   INTEGER NOT NULL,
    ANO       INTEGER NOT NULL,
    NEMPG     INTEGER NOT NULL,
    CATEC     VARCHAR(8),
    FUNCAO    VARCHAR(2),
    SUBFUNCAO VARCHAR(3),
    PRIMARY KEY (EMPRESA, ANO, NEMPG)
);

-- Liquidations; an annulment names its liquidation in NUMSUBA. The program knows them as VIEWLIQ.
CREATE TABLE LIQUIDACAO (
    PKEMP      INTEGER NOT NULL,
    NUMSUB     INTEGER NOT NULL,
    DATAE      DATE,
    VADEM      NUMERIC(15,2),
    IDSOLIC    INTEGER,
    NUMSUBA    INTEGER,
    VENCI      DATE,
    VAPAG      NUMERIC(15,2),
    VAORIGINAL NUMERIC(15,2),
    PRODU      BLOB SUB_TYPE TEXT,
    DOC        VARCHAR(30),
    VALOR      NUMERIC(15,2) COMPUTED BY (VADEM),
    PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE VIEW VIEWLIQ AS SELECT * FROM LIQUIDACAO;

-- Invoices behind a liquidation.
CREATE TABLE NOTA (
    PKEMP            INTEGER,
    NUMSUB           INTEGER,
    NOTA             VARCHAR(12),
    DTLAN            DATE,
    VALOR            NUMERIC(15,2),
    TIPO_PB          VARCHAR(30),
    SERIE            VARCHAR(10),
    NFE_CHAVE_ACESSO VARCHAR(44),
    VLR_BRUTO        NUMERIC(15,2),
    UNIQUE (PKEMP, NUMSUB, NOTA)
);

-- Other fiscal documents behind a liquidation. The program knows them as VIEWLIQ_DOCFISCAL.
CREATE TABLE LIQUIDACAO_DOCFISCAL (
    PKEMP    INTEGER,
    NUMSUB   INTEGER,
    NUMDOC   VARCHAR(15),
    DATADOC  DATE,
    VALORDOC NUMERIC(15,2),
    TIPODOC  VARCHAR(30),
    SERIE    VARCHAR(10)
);
CREATE INDEX LIQUIDACAO_DOCFISCAL_LIQ ON LIQUIDACAO_DOCFISCAL (PKEMP, NUMSUB);
CREATE VIEW VIEWLIQ_DOCFISCAL AS SELECT * FROM LIQUIDACAO_DOCFISCAL;

-- Instalments in which a liquidation is paid.
CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    NUMLIQ  INTEGER,
    VAPAG   NUMERIC(15,2),
    DTPAG   DATE,
    NUMSUBA INTEGER,
    VADEM   NUMERIC(15,2),
    DESCO   NUMERIC(15,2),
    ANULA   NUMERIC(15,2),
    PRODU   BLOB SUB_TYPE TEXT,
    PRIMARY KEY (PKEMP, NUMSUB)
);

-- What was withheld from an instalment.
CREATE TABLE DESCSUB (
    PKEMP  INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    FICHA  INTEGER NOT NULL,
    VALOR  NUMERIC(15,2),
    PRIMARY KEY (PKEMP, NUMSUB, FICHA)
);

-- Payment orders; VALOR is net of what was withheld.
CREATE TABLE ORDPAG (
    ORDPG    INTEGER NOT NULL,
    ORDPGSEQ INTEGER,
    EMPRESA  INTEGER,
    DATAE    DATE,
    DTPAG    DATE,
    COMP     VARCHAR(1),
    CODIF    INTEGER,
    PRODU    BLOB SUB_TYPE TEXT,
    BORDERO  VARCHAR(1),
    VALOR    NUMERIC(15,2),
    DESCO    NUMERIC(15,2),
    PRIMARY KEY (ORDPG)
);

-- The instalments that an order pays.
CREATE TABLE SUBORD (
    ORDPG    INTEGER NOT NULL,
    PKEMP    INTEGER NOT NULL,
    NUMSUB   INTEGER NOT NULL,
    COMP     VARCHAR(1),
    ORDPGTCE INTEGER,
    PRIMARY KEY (ORDPG, PKEMP, NUMSUB)
);
CREATE INDEX SUBORD_PARCELA ON SUBORD (PKEMP, NUMSUB);

-- Cheques and bank documents of an order.
CREATE TABLE CHEQORD (
    ORDPG        INTEGER,
    CHEQN        VARCHAR(20),
    VALOR        NUMERIC(15,2),
    TIPODOCFINAN INTEGER,
    CONTA        VARCHAR(12),
    CONTAD       INTEGER,
    DTLAN        DATE,
    UNIQUE (ORDPG, CHEQN)
);

-- An order split over bank details and retentions; the rows add up to its gross amount.
-- A row inserted without a key is numbered far above those that bring their own.
CREATE TABLE RATEIO_PAGAMENTO (
    PKEMP        INTEGER,
    VALOR        NUMERIC(15,2),
    DTLAN        DATE,
    ID           INTEGER GENERATED BY DEFAULT AS IDENTITY (START WITH 1000000000),
    ORDPG        INTEGER,
    NUMSUB       INTEGER,
    TIPODOCFINAN INTEGER,
    CHEQN        VARCHAR(20),
    CONTA        VARCHAR(12),
    CONTAD       INTEGER,
    ORDPGSEQ     INTEGER,
    EMPRESA      INTEGER,
    NEMPG        INTEGER,
    FICHAREC     INTEGER,
    PRIMARY KEY (ID)
);
CREATE INDEX RATEIO_PAGAMENTO_ORDEM ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX RATEIO_PAGAMENTO_PARCELA ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);

-- Kinds of payment document.
CREATE TABLE TIPO_DOC_FINANCEIRO (
    CODIGO INTEGER NOT NULL,
    DESCR  VARCHAR(50),
    PRIMARY KEY (CODIGO)
);
