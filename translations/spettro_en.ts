<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versione del programma ed esce.</source>
        <translation>Shows the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>Riempie i campi con un tipo di impulso, prima di --set: &quot;quadra&quot; (onda quadra, D.C. = 0.5) o &quot;impulsi&quot; (impulsi stretti, D.C. = 0.01).</source>
        <translation>Fills the fields with a pulse type, before --set: &quot;quadra&quot; (square wave, D.C. = 0.5) or &quot;impulsi&quot; (narrow pulses, D.C. = 0.01).</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Scrive VALORE nel campo NOME come se fosse digitato; NOME è Vmax, f, N, M, D, Np o z. Si può ripetere.</source>
        <translation>Writes VALUE into the field NAME as if typed; NAME is Vmax, f, N, M, D, Np or z. May be repeated.</translation>
    </message>
    <message>
        <source>NOME=VALORE</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>Salva l&apos;immagine dei grafici nel FILE, PNG, SVG o PDF secondo l&apos;estensione, senza aprire finestre. Si può ripetere.</source>
        <translation>Saves the image of the graphs into FILE, PNG, SVG or PDF by its extension, without opening windows. May be repeated.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Esporta le armoniche nel FILE CSV, senza aprire finestre. Si può ripetere.</source>
        <translation>Exports the harmonics into the CSV FILE, without opening windows. May be repeated.</translation>
    </message>
    <message>
        <source>Esporta i campioni di un periodo nel FILE CSV, senza aprire finestre. Si può ripetere.</source>
        <translation>Exports the samples of one period into the CSV FILE, without opening windows. May be repeated.</translation>
    </message>
    <message>
        <source>Disegna gli assi graduati.</source>
        <translation>Draws the graduated axes.</translation>
    </message>
    <message>
        <source>Disegna lo spettro in scala dB.</source>
        <translation>Draws the spectrum on the dB scale.</translation>
    </message>
    <message>
        <source>Disegna l&apos;inviluppo teorico.</source>
        <translation>Draws the theoretical envelope.</translation>
    </message>
    <message>
        <source>Disegna la ricostruzione con M armoniche.</source>
        <translation>Draws the reconstruction with M harmonics.</translation>
    </message>
    <message>
        <source>Spettro: lo spettro (serie di Fourier) di un segnale impulsivo rettangolare periodico unipolare.</source>
        <translation>Spettro: the spectrum (Fourier series) of a periodic unipolar rectangular pulse signal.</translation>
    </message>
    <message>
        <source>La sessione da aprire, o da cui fare i file.</source>
        <translation>The session to open, or to make the files from.</translation>
    </message>
    <message>
        <source>[FILE.spettro]</source>
        <translation>[FILE.spettro]</translation>
    </message>
    <message>
        <source>Tipo di impulso sconosciuto: %1 (quadra o impulsi)</source>
        <translation>Unknown pulse type: %1 (quadra or impulsi)</translation>
    </message>
    <message>
        <source>--set vuole NOME=VALORE, con NOME tra Vmax, f, N, M, D, Np e z: %1</source>
        <translation>--set wants NAME=VALUE, with NAME among Vmax, f, N, M, D, Np and z: %1</translation>
    </message>
    <message>
        <source>L&apos;immagine deve avere l&apos;estensione .png, .svg o .pdf: %1</source>
        <translation>The image must have the extension .png, .svg or .pdf: %1</translation>
    </message>
    <message>
        <source>Si può aprire una sola sessione</source>
        <translation>Only one session can be opened</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Calcola modulo armonica N° z</source>
        <translation>Compute modulus of harmonic N° z</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>D.C. = 0.5  Ton = Toff = 0.5 T (&quot; onda quadra &quot; )</source>
        <translation>D.C. = 0.5  Ton = Toff = 0.5 T (&quot; square wave &quot; )</translation>
    </message>
    <message>
        <source>D.C. = 0.01 ( Ton = 0.01 T ) impulsi stretti</source>
        <translation>D.C. = 0.01 ( Ton = 0.01 T ) narrow pulses</translation>
    </message>
    <message>
        <source>Spettro di un segnale impulsivo rettangolare periodico unipolare (serie di Fourier)</source>
        <translation>Spectrum of a periodic unipolar rectangular pulse signal (Fourier series)</translation>
    </message>
    <message>
        <source>Inserisci i dati oppure scegli un tipo di impulso</source>
        <translation>Enter the data or choose a pulse type</translation>
    </message>
    <message>
        <source>numero periodi di s(t) visualizzati</source>
        <translation>periods of s(t) shown</translation>
    </message>
    <message>
        <source>duty cycle di s(t)</source>
        <translation>duty cycle of s(t)</translation>
    </message>
    <message>
        <source>numero armoniche dello spettro visualizzate </source>
        <translation>harmonics of the spectrum shown </translation>
    </message>
    <message>
        <source>Numero campioni</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>z = N° armonica</source>
        <translation>z = harmonic N°</translation>
    </message>
    <message>
        <source>modulo armonica N° z</source>
        <translation>modulus of harmonic z</translation>
    </message>
    <message>
        <source>c.c. segnale</source>
        <translation>signal d.c.</translation>
    </message>
    <message>
        <source>Attendere!</source>
        <translation>Wait!</translation>
    </message>
    <message>
        <source>Apri sessione...</source>
        <translation>Open session...</translation>
    </message>
    <message>
        <source>Salva sessione...</source>
        <translation>Save session...</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Segnale e spettro</source>
        <translation>Signal and spectrum</translation>
    </message>
    <message>
        <source>Sposta il cursore del mouse sui grafici, comparirà il valore in quel punto</source>
        <translation>Move the mouse pointer over the graphs to see the value at that point</translation>
    </message>
    <message>
        <source> componente continua in verde</source>
        <translation> d.c. component in green</translation>
    </message>
    <message>
        <source>fase = </source>
        <translation>phase = </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>a_k [V]</source>
        <translation>a_k [V]</translation>
    </message>
    <message>
        <source>b_k [V]</source>
        <translation>b_k [V]</translation>
    </message>
    <message>
        <source>Fase [°]</source>
        <translation>Phase [°]</translation>
    </message>
    <message>
        <source>Fase teorica [°]</source>
        <translation>Theoretical phase [°]</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Il file è troppo grande per essere una sessione di Spettro (più di 1 MB)</source>
        <translation>The file is too large to be a Spettro session (more than 1 MB)</translation>
    </message>
    <message>
        <source>La sessione non è valida: manca il valore &quot;%1&quot;</source>
        <translation>The session is not valid: the value &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>La sessione non è valida: il valore &quot;%1&quot; non è del tipo atteso</source>
        <translation>The session is not valid: the value &quot;%1&quot; is not of the expected type</translation>
    </message>
    <message>
        <source>La sessione non è valida: il testo di %1 supera i 1000 caratteri</source>
        <translation>The session is not valid: the text of %1 exceeds 1000 characters</translation>
    </message>
    <message>
        <source>La sessione non è valida: il testo di %1 contiene caratteri di controllo</source>
        <translation>The session is not valid: the text of %1 holds control characters</translation>
    </message>
    <message>
        <source>La sessione non è valida: il riferimento è fuori dai limiti del calcolo</source>
        <translation>The session is not valid: the reference is outside the limits of the computation</translation>
    </message>
    <message>
        <source>Il file non è una sessione di Spettro</source>
        <translation>The file is not a Spettro session</translation>
    </message>
    <message>
        <source>La sessione è stata salvata da una versione più recente di Spettro</source>
        <translation>The session was saved by a newer version of Spettro</translation>
    </message>
    <message>
        <source>Il file non è una sessione di Spettro: il suo contenuto non è JSON</source>
        <translation>The file is not a Spettro session: its content is not JSON</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Salva sessione</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Sessione di Spettro (*.spettro)</source>
        <translation>Spettro session (*.spettro)</translation>
    </message>
    <message>
        <source>Apri sessione</source>
        <translation>Open session</translation>
    </message>
    <message>
        <source>Sessione di Spettro (*.spettro);;Tutti i file (*)</source>
        <translation>Spettro session (*.spettro);;All files (*)</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>L&apos;ampiezza dell&apos;impulso Vmax è troppo grande</source>
        <translation>The pulse amplitude Vmax is too large</translation>
    </message>
    <message>
        <source>Il numero di campioni deve essere almeno 1</source>
        <translation>The number of samples must be at least 1</translation>
    </message>
    <message>
        <source>Il numero di campioni non può superare 10000000</source>
        <translation>The number of samples cannot exceed 10000000</translation>
    </message>
    <message>
        <source>Il numero delle armoniche è fuori dall&apos;intervallo ammesso</source>
        <translation>The number of harmonics is outside the allowed range</translation>
    </message>
    <message>
        <source>Il numero delle armoniche non può superare il numero di campioni più uno</source>
        <translation>The number of harmonics cannot exceed the number of samples plus one</translation>
    </message>
    <message>
        <source>Il duty cycle è fuori dall&apos;intervallo ammesso per questo numero di campioni</source>
        <translation>The duty cycle is outside the allowed range for this number of samples</translation>
    </message>
    <message>
        <source>Il numero di periodi di s(t) visualizzati è fuori dall&apos;intervallo ammesso</source>
        <translation>The number of periods of s(t) shown is outside the allowed range</translation>
    </message>
    <message>
        <source>Troppi segmenti da disegnare: riduci il numero di periodi o di campioni</source>
        <translation>Too many segments to draw: reduce the number of periods or of samples</translation>
    </message>
    <message>
        <source>Il numero della armonica z deve essere compreso tra 0 e %1</source>
        <translation>The number of the harmonic z must lie between 0 and %1</translation>
    </message>
    <message>
        <source>La frequenza del segnale f è troppo grande</source>
        <translation>The signal frequency f is too large</translation>
    </message>
    <message>
        <source>Hai dimenticato di scrivere %1</source>
        <translation>You forgot to enter %1</translation>
    </message>
    <message>
        <source>Errore di inserimento dati per %1. Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3</source>
        <translation>Input error in %1. You can write only rational numbers with the point as decimal separator, also in exponential form. E.g.: 1.23 , 1E-5 , 5E3</translation>
    </message>
    <message>
        <source>l&apos;ampiezza dell&apos;impulso Vmax</source>
        <translation>the pulse amplitude Vmax</translation>
    </message>
    <message>
        <source>la frequenza del segnale f </source>
        <translation>the signal frequency f </translation>
    </message>
    <message>
        <source>il numero di campioni</source>
        <translation>the number of samples</translation>
    </message>
    <message>
        <source>il numero delle armoniche dello spettro visualizzate </source>
        <translation>the number of spectrum harmonics shown </translation>
    </message>
    <message>
        <source>il duty cycle</source>
        <translation>the duty cycle</translation>
    </message>
    <message>
        <source>il numero di periodi di s(t) visualizzati</source>
        <translation>the number of periods of s(t) shown</translation>
    </message>
    <message>
        <source>il numero della armonica di cui si vuole calcolare il modulo</source>
        <translation>the number of the harmonic whose modulus is wanted</translation>
    </message>
    <message>
        <source>Memoria insufficiente per questo calcolo: riduci il numero di campioni o di armoniche</source>
        <translation>Not enough memory for this computation: reduce the number of samples or of harmonics</translation>
    </message>
    <message>
        <source>Il calcolo non è stato completato per un errore interno</source>
        <translation>The computation was not completed because of an internal error</translation>
    </message>
</context>
<context>
    <name>exports</name>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>CSV con intestazione (*.csv)</source>
        <translation>CSV with header (*.csv)</translation>
    </message>
    <message>
        <source>CSV per fogli di calcolo italiani (*.csv)</source>
        <translation>CSV for Italian spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Immagine SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Esporta armoniche CSV</source>
        <translation>Export harmonics CSV</translation>
    </message>
    <message>
        <source>Esporta campioni CSV</source>
        <translation>Export samples CSV</translation>
    </message>
    <message>
        <source>Impossibile stampare il grafico</source>
        <translation>Cannot print the graph</translation>
    </message>
</context>
<context>
    <name>graphs</name>
    <message>
        <source>Inviluppo teorico</source>
        <translation>Theoretical envelope</translation>
    </message>
    <message>
        <source>Ricostruzione con M armoniche</source>
        <translation>Reconstruction with M harmonics</translation>
    </message>
    <message>
        <source>Scala in dB</source>
        <translation>dB scale</translation>
    </message>
    <message>
        <source>Assi graduati</source>
        <translation>Graduated axes</translation>
    </message>
    <message>
        <source>Adatta alla finestra</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Salva immagine...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Esporta armoniche CSV...</source>
        <translation>Export harmonics CSV...</translation>
    </message>
    <message>
        <source>Esporta campioni CSV...</source>
        <translation>Export samples CSV...</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Vista intera</source>
        <translation>Whole view</translation>
    </message>
    <message>
        <source>Spettro di fase</source>
        <translation>Phase spectrum</translation>
    </message>
    <message>
        <source>Fase rispetto al centro dell&apos;impulso</source>
        <translation>Phase from the pulse centre</translation>
    </message>
    <message>
        <source>Apri sessione...</source>
        <translation>Open session...</translation>
    </message>
    <message>
        <source>Salva sessione...</source>
        <translation>Save session...</translation>
    </message>
</context>
<context>
    <name>graphs::ReferenceActions</name>
    <message>
        <source>Fissa come riferimento</source>
        <translation>Keep as reference</translation>
    </message>
    <message>
        <source>Togli riferimento</source>
        <translation>Drop reference</translation>
    </message>
</context>
<context>
    <name>harmonics</name>
    <message>
        <source>Tabella delle armoniche</source>
        <translation>Harmonics table</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>non raggiunto con %1 armoniche</source>
        <translation>not reached with %1 harmonics</translation>
    </message>
    <message>
        <source>Armoniche che portano la potenza (componente continua inclusa): nessuna, il segnale è nullo</source>
        <translation>Harmonics carrying the power (d.c. component included): none, the signal is zero</translation>
    </message>
    <message>
        <source>Armoniche che portano la potenza alternata: nessuna, il segnale è costante</source>
        <translation>Harmonics carrying the a.c. power: none, the signal is constant</translation>
    </message>
    <message>
        <source>Armoniche che portano il 90% della potenza (componente continua inclusa): %1 ; il 99%: %2</source>
        <translation>Harmonics carrying 90% of the power (d.c. component included): %1 ; 99%: %2</translation>
    </message>
    <message>
        <source>Armoniche che portano il 90% della potenza alternata: %1 ; il 99%: %2</source>
        <translation>Harmonics carrying 90% of the a.c. power: %1 ; 99%: %2</translation>
    </message>
    <message>
        <source>Le armoniche oltre N/2 = %1 ripetono quelle sotto: lo spettro campionato si ripiega, |S(k)| = |S(N − k)|</source>
        <translation>The harmonics beyond N/2 = %1 repeat those below: the sampled spectrum folds over, |S(k)| = |S(N − k)|</translation>
    </message>
    <message>
        <source>Nessuna analisi: premi «Calcola modulo armonica N° z» o «Grafici»</source>
        <translation>No analysis: press «Compute modulus of harmonic N° z» or «Graphs»</translation>
    </message>
    <message>
        <source>Campioni a Vmax: L = %1 su N = %2 (duty cycle effettivo %3)</source>
        <translation>Samples at Vmax: L = %1 of N = %2 (effective duty cycle %3)</translation>
    </message>
    <message>
        <source>Valore efficace: %1V</source>
        <translation>RMS value: %1V</translation>
    </message>
    <message>
        <source>Potenza del segnale: %1V²</source>
        <translation>Signal power: %1V²</translation>
    </message>
    <message>
        <source>Somme campionate esatte [V]</source>
        <translation>Exact sampled sums [V]</translation>
    </message>
    <message>
        <source>Teoria continua [V]</source>
        <translation>Continuous theory [V]</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>dB rispetto a k = 1</source>
        <translation>dB relative to k = 1</translation>
    </message>
    <message>
        <source>Potenza cumulata</source>
        <translation>Cumulative power</translation>
    </message>
    <message>
        <source>Troppe righe da copiare: ne sono selezionate %1, ma una copia ne può contenere al massimo %2 (100 MB di testo)</source>
        <translation>Too many rows to copy: %1 are selected, but a copy can hold at most %2 (100 MB of text)</translation>
    </message>
    <message>
        <source>Tabella delle armoniche...</source>
        <translation>Harmonics table...</translation>
    </message>
</context>
<context>
    <name>harmonics::ReferenceColumns</name>
    <message>
        <source>Riferimento |S(k)| [V]</source>
        <translation>Reference |S(k)| [V]</translation>
    </message>
    <message>
        <source>Differenza [V]</source>
        <translation>Difference [V]</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Guida di Spettro Segnale</source>
        <translation>Signal Spectrum Guide</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Calcolo in corso...</source>
        <translation>Computing...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spettro Segnale</source>
        <translation>Signal Spectrum</translation>
    </message>
    <message>
        <source>indefinito</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>-infinito</source>
        <translation>-infinity</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>file o cartella inesistente</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>una parte del percorso non è una cartella</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>il nome è quello di una cartella</source>
        <translation>the name is that of a folder</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>il disco è in sola lettura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>spazio esaurito sul disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>quota del disco esaurita</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>nome del file troppo lungo</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>troppi collegamenti simbolici nel percorso</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura sul disco</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>troppi file aperti</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>memoria insufficiente</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>file in uso</source>
        <translation>file in use</translation>
    </message>
    <message>
        <source>errore di sistema n. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>operazione annullata</source>
        <translation>operation cancelled</translation>
    </message>
</context>
<context>
    <name>plot</name>
    <message>
        <source>dB rispetto al picco</source>
        <translation>dB relative to the peak</translation>
    </message>
    <message>
        <source>Fase [°]</source>
        <translation>Phase [°]</translation>
    </message>
</context>
<context>
    <name>plot::ReferenceLayer</name>
    <message>
        <source>Riferimento: D.C. = %1 ; M = %2</source>
        <translation>Reference: D.C. = %1 ; M = %2</translation>
    </message>
    <message>
        <source>D.C. = %1 ; M = %2</source>
        <translation>D.C. = %1 ; M = %2</translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source>%1 ; rif. %2</source>
        <translation>%1 ; ref. %2</translation>
    </message>
</context>
</TS>
