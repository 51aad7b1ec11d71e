<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>Writes the design in FILE to OUT and exits, without a window and without a display. OUT&apos;s suffix picks the format: .png or .svg for a picture of one design, .pdf for a printable set-up sheet, two A4 pages for each FILE given. A FILE that does not exist, cannot be read or holds no design fails the export, and OUT is not written.</source>
        <translation>Записывает рисунок из FILE в OUT и завершает работу, без окна и без дисплея. Формат задаёт расширение OUT: .png или .svg — картинка одного рисунка, .pdf — лист заправки для печати, по две страницы A4 на каждый FILE. Если FILE нет, его нельзя прочитать или в нём нет рисунка, экспорт не выполняется и OUT не записывается.</translation>
    </message>
    <message>
        <source>With --export to .png or .svg: the picture&apos;s longer side in pixels, %1 to %2; without it, the window&apos;s own size.</source>
        <translation>С --export в .png или .svg: длинная сторона картинки в пикселях, от %1 до %2; без него — размер окна.</translation>
    </message>
    <message>
        <source>With --export to .png or .svg: leaves the picture transparent around the shapes instead of white.</source>
        <translation>С --export в .png или .svg: оставляет картинку вокруг фигур прозрачной, а не белой.</translation>
    </message>
    <message>
        <source>The language of the set-up sheet and of these messages: ru (Russian) or en (English); without it, the language of the locale (LC_ALL, LC_MESSAGES, LANG): Russian for Russian, English otherwise. The window is always Russian.</source>
        <translation>Язык листа заправки и этих сообщений: ru (русский) или en (английский); без него — язык локали (LC_ALL, LC_MESSAGES, LANG): русский для русской, английский для любой другой. Окно всегда на русском.</translation>
    </message>
    <message>
        <source>Kumi16 designs the colours of a round kumihimo braid made with 16 threads.
Given a FILE, the window opens it as if it had been dropped on the window.</source>
        <translation>Kumi16 — программа для рисунка круглого шнура кумихимо из 16 нитей.
FILE, если он дан, окно открывает так, будто его перетащили на окно.</translation>
    </message>
    <message>
        <source>A design (.kumi). The window opens the first; --export reads each.</source>
        <translation>Рисунок (.kumi). Окно открывает первый; --export читает каждый.</translation>
    </message>
    <message>
        <source>--export needs a FILE to read the design from.</source>
        <translation>--export нужен FILE, из которого прочитать рисунок.</translation>
    </message>
    <message>
        <source>--size takes a whole number from %1 to %2, not %3.</source>
        <translation>--size принимает целое число от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>%1 goes with --export.</source>
        <translation>%1 используется только вместе с --export.</translation>
    </message>
    <message>
        <source>--lang takes ru or en, not %1.</source>
        <translation>--lang принимает ru или en, а не %1.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Try &apos;kumi16 --help&apos;.</source>
        <translation>Попробуйте «kumi16 --help».</translation>
    </message>
    <message>
        <source>Missing %1 after %2.</source>
        <translation>Нет %1 после %2.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 не принимает значения.</translation>
    </message>
    <message>
        <source>Usage: kumi16 [options] [FILE...]</source>
        <translation>Запуск: kumi16 [параметры] [FILE...]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>With --export to .pdf: the cord&apos;s finished length in centimetres, %1 to %2; the set-up sheet then gives the length to cut each thread and each colour&apos;s total.</source>
        <translation>С --export в .pdf: длина готового шнура в сантиметрах, от %1 до %2; тогда лист заправки даёт длину, на которую резать каждую нить, и расход каждого цвета.</translation>
    </message>
    <message>
        <source>With --export to .png or .svg: draws the round cord over one whole repeat, seen from the front and from the back, instead of the window&apos;s picture.</source>
        <translation>С --export в .png или .svg: рисует круглый шнур на весь повтор, спереди и сзади, вместо картинки окна.</translation>
    </message>
    <message>
        <source>--length takes a whole number of centimetres from %1 to %2, not %3.</source>
        <translation>--length принимает целое число сантиметров от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>Writes every two-colour design of the cord to OUT, a PDF of A4 pages, and exits: each with its number, the cord from the front and the back, and the disk&apos;s slots that take the second colour.</source>
        <translation>Записывает в OUT все двухцветные узоры шнура, PDF из страниц A4, и завершает работу: у каждого — его номер, шнур спереди и сзади и прорези диска, в которые идёт второй цвет.</translation>
    </message>
    <message>
        <source>Writes design N of the catalogue to the design file OUT (.kumi) and exits.</source>
        <translation>Записывает узор N каталога в файл рисунка OUT (.kumi) и завершает работу.</translation>
    </message>
    <message>
        <source>With --catalogue or --catalogue-design: the first and the second colour, as #RRGGBB,#RRGGBB; without it, a dark blue and a cream that print well in black and white.</source>
        <translation>Вместе с --catalogue или --catalogue-design: первый и второй цвет в виде #RRGGBB,#RRGGBB; без него — тёмно-синий и кремовый, которые хорошо печатаются и в чёрно-белом виде.</translation>
    </message>
    <message>
        <source>%1 does not go with --catalogue or --catalogue-design.</source>
        <translation>%1 нельзя использовать вместе с --catalogue или --catalogue-design.</translation>
    </message>
    <message>
        <source>Give --catalogue or --catalogue-design, not both.</source>
        <translation>Укажите --catalogue или --catalogue-design, но не оба сразу.</translation>
    </message>
    <message>
        <source>--colours takes two different colours as #RRGGBB,#RRGGBB, not %1.</source>
        <translation>--colours принимает два разных цвета в виде #RRGGBB,#RRGGBB, а не %1.</translation>
    </message>
    <message>
        <source>--catalogue takes no FILE.</source>
        <translation>--catalogue не принимает FILE.</translation>
    </message>
    <message>
        <source>--catalogue-design takes a number from 1 to %1, not %2.</source>
        <translation>--catalogue-design принимает номер от 1 до %1, а не %2.</translation>
    </message>
    <message>
        <source>--catalogue-design N needs one OUT, the design file to write.</source>
        <translation>--catalogue-design N требует один OUT — файл рисунка, который нужно записать.</translation>
    </message>
    <message>
        <source>--colours goes with --catalogue or --catalogue-design.</source>
        <translation>--colours используется только вместе с --catalogue или --catalogue-design.</translation>
    </message>
    <message>
        <source>With --export to .pdf, or with --cord: the moves the set-up sheet teaches and the round cord they make: z (the default) for a Z twist, or s for the mirror moves, an S twist.</source>
        <translation>С --export в .pdf или с --cord: движения, которым учит лист заправки, и круглый шнур, который они дают: z (по умолчанию) — направление Z, s — зеркальные движения, направление S.</translation>
    </message>
    <message>
        <source>--twist takes z or s, not %1.</source>
        <translation>--twist принимает z или s, а не %1.</translation>
    </message>
    <message>
        <source>With --export to .png or .svg: draws the window&apos;s diagram continued over one whole repeat of its colours (32 rows) instead of the window&apos;s picture; the cord as it is braided is --cord.</source>
        <translation>С --export в .png или .svg: рисует схему окна, продолженную на весь повтор её цветов (32 ряда), вместо картинки окна; шнур таким, каким он сплетается, рисует --cord.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>kumi16: cannot export to </source>
        <translation>kumi16: не удалось экспортировать в </translation>
    </message>
    <message>
        <source>unknown format; the name must end in .png, .svg or .pdf</source>
        <translation>неизвестный формат; имя должно оканчиваться на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>no design file given</source>
        <translation>не указан файл рисунка</translation>
    </message>
    <message>
        <source>a picture holds one design; give one FILE, or export several to a .pdf</source>
        <translation>в картинке помещается один рисунок; укажите один FILE или экспортируйте несколько в .pdf</translation>
    </message>
    <message>
        <source>%1 applies to .png and .svg pictures only</source>
        <translation>%1 действует только для картинок .png и .svg</translation>
    </message>
    <message>
        <source>kumi16: no design in </source>
        <translation>kumi16: нет рисунка в </translation>
    </message>
    <message>
        <source>drawing it broke down (%1)</source>
        <translation>рисование прервалось (%1)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>not a regular file: only a new or a regular file is written</source>
        <translation>это не обычный файл: записывается только новый или обычный файл</translation>
    </message>
    <message>
        <source>--repeat and --cord draw different pictures; give one of them</source>
        <translation>--repeat и --cord рисуют разные картинки; укажите один из них</translation>
    </message>
    <message>
        <source>--length applies to the .pdf set-up sheet only</source>
        <translation>--length относится только к листу заправки .pdf</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no design file is</source>
        <translation>больше %1 КиБ, а файл рисунка таким не бывает</translation>
    </message>
    <message>
        <source>cell %1 is not in the colour of its thread; the cord shows the thread&apos;s colour there</source>
        <translation>ячейка %1 не в цвет своей нити; в шнуре там будет цвет нити</translation>
    </message>
    <message>
        <source>cells %1 are not in the colour of their threads; the cord shows the threads&apos; colours there</source>
        <translation>ячейки %1 не в цвет своих нитей; в шнуре там будут цвета нитей</translation>
    </message>
    <message>
        <source>no [Stencil] section</source>
        <translation>нет раздела [Stencil]</translation>
    </message>
    <message>
        <source>no Thread-1 … Thread-16 lines</source>
        <translation>нет строк Thread-1 … Thread-16</translation>
    </message>
    <message>
        <source>no Thread-1 … Thread-16 line that can be read</source>
        <translation>ни одна из строк Thread-1 … Thread-16 не читается</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot;</source>
        <translation>%1=«%2»</translation>
    </message>
    <message>
        <source>no %1 line: the colour of the thread in slot %2 is not known</source>
        <translation>нет строки %1: цвет нити в прорези %2 неизвестен</translation>
    </message>
    <message>
        <source>cannot read %1 as a colour: the colour of the thread in slot %2 is not known</source>
        <translation>не удаётся прочитать цвет %1: цвет нити в прорези %2 неизвестен</translation>
    </message>
    <message>
        <source>cannot read %1 as a colour; the cell takes its thread&apos;s colour</source>
        <translation>не удаётся прочитать цвет %1; ячейка взята в цвете своей нити</translation>
    </message>
    <message>
        <source>kumi16: cannot write </source>
        <translation>kumi16: не удаётся записать </translation>
    </message>
    <message>
        <source>unknown format; the name must end in .pdf</source>
        <translation>неизвестный формат; имя должно оканчиваться на .pdf</translation>
    </message>
    <message>
        <source>the catalogue could not be drawn</source>
        <translation>каталог не удалось нарисовать</translation>
    </message>
    <message>
        <source>no design number %1</source>
        <translation>нет узора с номером %1</translation>
    </message>
    <message>
        <source>it holds no design, and only a new file or a design file is written</source>
        <translation>в нём нет рисунка, а записывается только новый файл или файл рисунка</translation>
    </message>
    <message>
        <source>the design file could not be written</source>
        <translation>файл рисунка не удалось записать</translation>
    </message>
    <message>
        <source>--twist applies to the .pdf set-up sheet and to --cord only</source>
        <translation>--twist относится только к листу заправки .pdf и к --cord</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Setting up the disk for a round kumihimo cord of 16 threads</source>
        <translation>Заправка диска для круглого шнура кумихимо из 16 нитей</translation>
    </message>
    <message>
        <source>You need an ordinary round kumihimo disk with 32 slots numbered clockwise. Hold it with the mark between slots 32 and 1 at the top, above the word “Start”.</source>
        <translation>Нужен обычный круглый диск для кумихимо с 32 прорезями, пронумерованными по часовой стрелке. Держите его так, чтобы метка между прорезями 32 и 1 была наверху, над словом «Старт».</translation>
    </message>
    <message>
        <source>Put each thread in the slot whose number stands beside its square; the thread&apos;s colour is in the square and in the table.</source>
        <translation>Вставьте каждую нить в прорезь, номер которой стоит рядом с её квадратом; цвет нити — в квадрате и в таблице.</translation>
    </message>
    <message>
        <source>The letters on the squares and cells stand for the colours of the table, for printing in black and white.</source>
        <translation>Буквы на квадратах и ячейках обозначают цвета из таблицы — для чёрно-белой печати.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Disk: slot numbers</source>
        <translation>Диск: номера прорезей</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Cord pattern</source>
        <translation>Рисунок шнура</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>прорезь %1</translation>
    </message>
    <message>
        <source>slots %1</source>
        <translation>прорези %1</translation>
    </message>
    <message>
        <source>Thread colours</source>
        <translation>Цвета нитей</translation>
    </message>
    <message>
        <source>front</source>
        <translation>спереди</translation>
    </message>
    <message>
        <source>back</source>
        <translation>сзади</translation>
    </message>
    <message>
        <source>the same repeat</source>
        <translation>тот же повтор</translation>
    </message>
    <message>
        <source>%1.%2 m</source>
        <translation>%1,%2 м</translation>
    </message>
    <message>
        <source>1 single thread</source>
        <translation>1 одинарная</translation>
    </message>
    <message>
        <source>%1 and 1 single thread</source>
        <translation>%1 и 1 одинарная</translation>
    </message>
    <message>
        <source>How to braid (Z twist)</source>
        <translation>Как плести (направление Z)</translation>
    </message>
    <message>
        <source>1. Take the right thread of the top pair down, to the right of the bottom pair.</source>
        <translation>1. Правую нить верхней пары опустите вниз, справа от нижней пары.</translation>
    </message>
    <message>
        <source>2. Take the left thread of the bottom pair up, to the left of the top pair.</source>
        <translation>2. Левую нить нижней пары поднимите вверх, слева от верхней пары.</translation>
    </message>
    <message>
        <source>Cutting the threads</source>
        <translation>Нарезка нитей</translation>
    </message>
    <message>
        <source>braiding guides advise %1–%2 times the cord&apos;s length and an allowance for the ends</source>
        <translation>руководства по плетению советуют %1–%2 длины шнура и запас на концы</translation>
    </message>
    <message>
        <source>a thread of twice the length, folded in half at the centre knot, serves two slots of its colour.</source>
        <translation>нить двойной длины, сложенная пополам у центрального узла, займёт две прорези своего цвета.</translation>
    </message>
    <message>
        <source>A cord of %1 cm: for each slot, %2 × %1 + %3 = %4 cm (%5); %6 A folded thread: %7 cm.</source>
        <translation>Шнур %1 см: на одну прорезь — %2 × %1 + %3 = %4 см (%5); %6 Сложенная нить — %7 см.</translation>
    </message>
    <message>
        <source>%1 — %2 for each colour</source>
        <translation>%1 — на каждый цвет %2</translation>
    </message>
    <message>
        <source>By colour: %1.</source>
        <translation>По цветам: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) (%1) painted in the file in a colour other than their thread&apos;s: the cord will have the thread&apos;s colour there.</source>
        <translation>
            <numerusform>%n ячейка (%1) в файле окрашена не в цвет своей нити: в шнуре там будет цвет нити.</numerusform>
            <numerusform>%n ячейки (%1) в файле окрашены не в цвет своей нити: в шнуре там будет цвет нити.</numerusform>
            <numerusform>%n ячеек (%1) в файле окрашены не в цвет своей нити: в шнуре там будет цвет нити.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1=“%2”</source>
        <translation>%1=«%2»</translation>
    </message>
    <message>
        <source>two-colour design no. %1 of %2</source>
        <translation>двухцветный узор № %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n нить</numerusform>
            <numerusform>%n нити</numerusform>
            <numerusform>%n нитей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folded thread(s)</source>
        <translation>
            <numerusform>%n сложенная</numerusform>
            <numerusform>%n сложенные</numerusform>
            <numerusform>%n сложенных</numerusform>
        </translation>
    </message>
    <message>
        <source>at the disk</source>
        <translation>у диска</translation>
    </message>
    <message>
        <source>%1 slots further clockwise</source>
        <translation>на %1 прорезей дальше по часовой стрелке</translation>
    </message>
    <message>
        <source>%1 slots further counter-clockwise</source>
        <translation>на %1 прорезей дальше против часовой стрелки</translation>
    </message>
    <message>
        <source>At the disk, from start to finish (Z twist)</source>
        <translation>У диска, от начала до конца (направление Z)</translation>
    </message>
    <message>
        <source>At the disk, from start to finish (S twist)</source>
        <translation>У диска, от начала до конца (направление S)</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>1. Cut the threads as the first page says. Tie them all together at one end in a firm knot; a folded thread is tied at its fold, and its two halves go to the two slots of its colour.</source>
        <translation>1. Нарежьте нити, как сказано на первой странице. Свяжите их все вместе с одного конца крепким узлом; сложенную нить завязывают на сгибе, и две её половины идут в две прорези её цвета.</translation>
    </message>
    <message>
        <source>2. Pass the knot down through the centre hole, so that it hangs under the disk, hold the disk with its top mark at the top and put each thread in its slot as the first page shows.</source>
        <translation>2. Пропустите узел вниз через отверстие в центре, чтобы он висел под диском, держите диск меткой вверх и вставьте каждую нить в её прорезь, как показано на первой странице.</translation>
    </message>
    <message>
        <source>3. Hang a weight from the knot, so that the cord is pulled gently down through the middle of the hole as it grows.</source>
        <translation>3. Подвесьте к узлу грузик, чтобы растущий шнур мягко тянуло вниз через середину отверстия.</translation>
    </message>
    <message>
        <source>4. Wind long threads on bobbins so that they do not tangle, and let out more thread as the cord grows.</source>
        <translation>4. Намотайте длинные нити на бобины, чтобы они не путались, и отматывайте понемногу по мере роста шнура.</translation>
    </message>
    <message>
        <source>Keeping your place</source>
        <translation>Как не сбиться</translation>
    </message>
    <message>
        <source>Finish both moves of a step, and the turn, before you put the disk down or let go of it.</source>
        <translation>Прежде чем положить диск или выпустить его из рук, закончите оба движения шага и поворот.</translation>
    </message>
    <message>
        <source>The next pair to work is the one that the turn brings to the top. The thread you just took up lies to the left of the pair you worked; the next pair is the first one to the right of it.</source>
        <translation>Следующая пара — та, которую поворот выводит наверх. Нить, которую вы только что подняли, лежит слева от пары, с которой вы работали; следующая пара — первая справа от неё.</translation>
    </message>
    <message>
        <source>The next pair to work is the one that the turn brings to the top. The thread you just took up lies to the right of the pair you worked; the next pair is the first one to the left of it.</source>
        <translation>Следующая пара — та, которую поворот выводит наверх. Нить, которую вы только что подняли, лежит справа от пары, с которой вы работали; следующая пара — первая слева от неё.</translation>
    </message>
    <message>
        <source>A round is %1 steps. Count them, or mark the thread set up in slot %2 with a small clip and follow it with the table below.</source>
        <translation>Круг — это %1 шагов. Считайте их или отметьте нить, заправленную в прорезь %2, маленьким зажимом и следите за ней по таблице ниже.</translation>
    </message>
    <message>
        <source>The check at every round</source>
        <translation>Проверка после каждого круга</translation>
    </message>
    <message>
        <source>After every round of %1 steps each thread sits %2 than it did before the round, and the disk&apos;s top mark is back near the top. After %3 rounds every thread is in its own slot again, exactly as set up: that is one repeat of the cord, the strip on the first page.</source>
        <translation>После каждого круга из %1 шагов каждая нить стоит %2, чем до круга, а верхняя метка диска снова почти наверху. После %3 кругов каждая нить снова в своей прорези, точно как при заправке: это один повтор шнура, полоса на первой странице.</translation>
    </message>
    <message>
        <source>Where the thread set up in slot %1 is after each round:</source>
        <translation>Где нить, заправленная в прорезь %1, стоит после каждого круга:</translation>
    </message>
    <message>
        <source>round</source>
        <translation>круг</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>прорезь</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>1. Finish the step you are in. Tie a strong thread tightly round the cord just under the disk, or put glue round it there, and let the glue dry.</source>
        <translation>1. Закончите начатый шаг. Туго обвяжите шнур прочной нитью сразу под диском или промажьте его там клеем и дайте клею высохнуть.</translation>
    </message>
    <message>
        <source>2. Only then take the threads out of their slots and cut them off beyond the binding: bound or glued, the last stitches cannot come undone. Bind or glue the start the same way before you cut off the knot.</source>
        <translation>2. Только после этого выньте нити из прорезей и отрежьте их за обвязкой: обвязанные или проклеенные, последние стежки не распустятся. Начало шнура так же обвяжите или проклейте, прежде чем отрезать узел.</translation>
    </message>
    <message>
        <source>The Z twist</source>
        <translation>Направление Z</translation>
    </message>
    <message>
        <source>The S twist</source>
        <translation>Направление S</translation>
    </message>
    <message>
        <source>Braided with these moves, every thread is carried clockwise round the cord (seen from above), so each stitch rises to the left, as drawn here and in the cord&apos;s pictures. The lines of one colour, such as the stripes of a spiral, climb to the right, like the middle stroke of a Z.</source>
        <translation>При этих движениях каждая нить идёт вокруг шнура по часовой стрелке (если смотреть сверху), поэтому каждый стежок поднимается влево, как нарисовано здесь и на рисунках шнура. Линии одного цвета, например полосы спирали, поднимаются вправо, как средняя черта буквы Z.</translation>
    </message>
    <message>
        <source>Braided with these moves, every thread is carried counter-clockwise round the cord (seen from above), so each stitch rises to the right, as drawn here and in the cord&apos;s pictures. The lines of one colour, such as the stripes of a spiral, climb to the left, like the middle stroke of an S.</source>
        <translation>При этих движениях каждая нить идёт вокруг шнура против часовой стрелки (если смотреть сверху), поэтому каждый стежок поднимается вправо, как нарисовано здесь и на рисунках шнура. Линии одного цвета, например полосы спирали, поднимаются влево, как средняя черта буквы S.</translation>
    </message>
    <message>
        <source>The mirror moves give the mirror image of the cord: the other twist.</source>
        <translation>Зеркальные движения дают зеркальное отражение шнура — другое направление.</translation>
    </message>
    <message>
        <source>The spiral (the top and the bottom pairs in one colour) braided with the Z moves: %1 rounds under the disk, the cord cut along its back and laid flat. Each stitch rises to the left; the stripes climb to the right.</source>
        <translation>Спираль (верхняя и нижняя пары одного цвета), сплетённая движениями Z: %1 круга под диском, шнур разрезан по задней стороне и развёрнут. Каждый стежок поднимается влево, полосы поднимаются вправо.</translation>
    </message>
    <message>
        <source>The spiral (the top and the bottom pairs in one colour) braided with the S moves: %1 rounds under the disk, the cord cut along its back and laid flat. Each stitch rises to the right; the stripes climb to the left.</source>
        <translation>Спираль (верхняя и нижняя пары одного цвета), сплетённая движениями S: %1 круга под диском, шнур разрезан по задней стороне и развёрнут. Каждый стежок поднимается вправо, полосы поднимаются влево.</translation>
    </message>
    <message>
        <source>How to braid (S twist)</source>
        <translation>Как плести (направление S)</translation>
    </message>
    <message>
        <source>1. Take the left thread of the top pair down, to the left of the bottom pair.</source>
        <translation>1. Левую нить верхней пары опустите вниз, слева от нижней пары.</translation>
    </message>
    <message>
        <source>2. Take the right thread of the bottom pair up, to the right of the top pair.</source>
        <translation>2. Правую нить нижней пары поднимите вверх, справа от верхней пары.</translation>
    </message>
    <message>
        <source>↑ The strip is the cord over one repeat, cut along its back and laid flat: its top is the end at the disk, braided last. The marks on its right are the %1 rounds of %2 moves of the repeat, numbered from the disk end. Then the cord goes on as from the top.</source>
        <translation>↑ Полоса — шнур за один повтор, разрезанный по задней стороне и развёрнутый: её верх — конец у диска, сплетённый последним. Отметки справа — %1 кругов по %2 шагов одного повтора, считая от конца у диска. Дальше шнур повторяется с верха полосы.</translation>
    </message>
    <message>
        <source>one repeat: %1 rounds of %2 moves</source>
        <translation>один повтор: %1 кругов по %2 шагов</translation>
    </message>
    <message>
        <source>For each slot, %1 times the finished cord&apos;s length and %2 cm for the ends (%3); %4 Given the cord&apos;s length, the sheet works out the lengths.</source>
        <translation>На одну прорезь — %1 длины готового шнура и %2 см на концы (%3); %4 Если указать длину шнура, лист посчитает длины.</translation>
    </message>
    <message>
        <source>about 1/8 turn</source>
        <translation>≈ 1/8 оборота</translation>
    </message>
    <message>
        <source>3. Turn the disk counter-clockwise until the next pair is at the top. Each move shifts the two pairs it works one slot counter-clockwise, so the turns are %1 slots (about 1/8 of a turn). Repeat from step 1.</source>
        <translation>3. Поворачивайте диск против часовой стрелки, пока наверху не окажется следующая пара: каждый шаг сдвигает обе пары, с которыми работает, на одну прорезь против часовой стрелки, поэтому поворот — %1 прорези (около 1/8 оборота). Повторяйте с шага 1.</translation>
    </message>
    <message>
        <source>3. Turn the disk clockwise until the next pair is at the top. Each move shifts the two pairs it works one slot clockwise, so the turns are %1 slots (about 1/8 of a turn). Repeat from step 1.</source>
        <translation>3. Поворачивайте диск по часовой стрелке, пока наверху не окажется следующая пара: каждый шаг сдвигает обе пары, с которыми работает, на одну прорезь по часовой стрелке, поэтому поворот — %1 прорези (около 1/8 оборота). Повторяйте с шага 1.</translation>
    </message>
    <message>
        <source>Overleaf: starting, the check at every round, finishing →</source>
        <translation>На обороте: начало, проверка после каждого круга, окончание →</translation>
    </message>
    <message>
        <source>colour not known</source>
        <translation>цвет неизвестен</translation>
    </message>
    <message>
        <source>, %1 of yarn for each colour</source>
        <translation>, %1 пряжи на каждый цвет</translation>
    </message>
    <message>
        <source>, %1 of yarn</source>
        <translation>, %1 пряжи</translation>
    </message>
    <message>
        <source>%1 of yarn in all.</source>
        <translation>Всего %1 пряжи.</translation>
    </message>
    <message>
        <source>Not counted: %1.</source>
        <translation>Не учтены: %1.</translation>
    </message>
    <message>
        <source>Could not read the value %1: the cell is shown in its thread&apos;s colour.</source>
        <translation>Не прочитано значение %1: ячейка показана в цвете своей нити.</translation>
    </message>
    <message>
        <source>Could not read the values %1: the cells are shown in their threads&apos; colours.</source>
        <translation>Не прочитаны значения %1: ячейки показаны в цвете своих нитей.</translation>
    </message>
    <message>
        <source>Colour not known, %1: the file has no readable line for the thread. Hatched, marked %2, not counted in the yarn.</source>
        <translation>Цвет неизвестен, %1: в файле нет читаемой строки этой нити. Заштрихована, отмечена знаком %2, не учтена в пряже.</translation>
    </message>
    <message>
        <source>Colour not known, %1: the file has no readable lines for the threads. Hatched, marked %2, not counted in the yarn.</source>
        <translation>Цвет неизвестен, %1: в файле нет читаемых строк этих нитей. Заштрихованы, отмечены знаком %2, не учтены в пряже.</translation>
    </message>
    <message>
        <source>Catalogue of two-colour designs: entry %1, in the same slots.</source>
        <translation>Каталог двухцветных узоров: узор № %1, в тех же прорезях.</translation>
    </message>
    <message>
        <source>Catalogue of two-colour designs: the same cord as entry %1, turned: its slots are these moved %2 slots clockwise.</source>
        <translation>Каталог двухцветных узоров: тот же шнур, что узор № %1, повёрнутый: его прорези — эти, сдвинутые на %2 по часовой стрелке.</translation>
    </message>
    <message>
        <source>Catalogue of two-colour designs: the same cord as entry %1, set up from other slots; both set-ups braid this cord.</source>
        <translation>Каталог двухцветных узоров: тот же шнур, что узор № %1, из других прорезей; обе заправки дают этот шнур.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>no. %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <source>Threads of the second colour: %1 — designs: %2</source>
        <translation>Нитей второго цвета: %1 — узоров: %2</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (продолжение)</translation>
    </message>
    <message>
        <source>second colour: the slots listed first</source>
        <translation>второй цвет — прорези первого списка</translation>
    </message>
    <message>
        <source>first colour: the slots listed second</source>
        <translation>первый цвет — прорези второго списка</translation>
    </message>
    <message>
        <source>cord: front and back, the end at the disk at the top</source>
        <translation>шнур спереди и сзади, конец у диска наверху</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>страница %1 из %2</translation>
    </message>
    <message>
        <source>Every design of the round kumihimo cord of 16 threads in two colours: %1 entries, each a different cord. Choose a cord, then set up the disk from its entry.</source>
        <translation>Все узоры круглого шнура кумихимо из 16 нитей двух цветов (всего: %1), и каждый — другой шнур. Выберите шнур и заправьте диск по его записи.</translation>
    </message>
    <message>
        <source>Order: by how many threads take the second colour, 1 to 8, each group under a header; within a group, by the slots of the second colour, the lowest first. Of the set-ups that braid one cord, an entry shows the one with the fewest threads of the second colour and the lowest slots.</source>
        <translation>Порядок: по числу нитей второго цвета, от 1 до 8, каждая группа под своим заголовком; внутри группы — по прорезям второго цвета, начиная с меньших номеров. Из всех заправок, дающих один шнур, запись показывает ту, где нитей второго цвета меньше всего и номера прорезей меньше.</translation>
    </message>
    <message>
        <source>An entry: its number; the cord over one whole repeat from the front and the back, %1 mm tall, the end at the disk at the top; a small disk, the mark between slots 32 and 1 at the top, with a dot in the colour of its thread in each of the 16 slots that take one (the other 16 stay empty); then the numbers of the slots of the second colour, and of the first.</source>
        <translation>Запись: номер; шнур на один полный раппорт спереди и сзади, высотой %1 мм, конец у диска наверху; маленький диск, метка между прорезями 32 и 1 наверху, с точкой цвета нити в каждой из 16 прорезей, в которые кладут нить (остальные 16 пустые); затем номера прорезей второго цвета и первого.</translation>
    </message>
    <message>
        <source>The same cord from other slots: a set-up turned half round the disk (16 slots), turned end for end or with its two colours swapped braids the same cord as its entry. The set-up sheet of a two-colour design (kumi16 --export) names its entry and says how its slots differ from the entry&apos;s.</source>
        <translation>Тот же шнур из других прорезей: заправка, повёрнутая на пол-оборота диска (16 прорезей), перевёрнутая концами или с переставленными цветами, даёт тот же шнур, что и её запись. Лист заправки двухцветного узора (kumi16 --export) называет его запись и говорит, чем его прорези отличаются от прорезей записи.</translation>
    </message>
    <message>
        <source>kumi16 --catalogue-design N DESIGN.kumi writes entry N as a design file to open in Kumi16 and recolour.</source>
        <translation>kumi16 --catalogue-design N РИСУНОК.kumi записывает узор № N в файл рисунка, который можно открыть в Kumi16 и перекрасить.</translation>
    </message>
    <message>
        <source>%1 (%2): more than two colours</source>
        <translation>%1 (%2): больше двух цветов</translation>
    </message>
    <message>
        <source>in the same slots</source>
        <translation>в тех же прорезях</translation>
    </message>
    <message>
        <source>from other slots</source>
        <translation>из других прорезей</translation>
    </message>
    <message>
        <source>%1 (%2): entry %3, %4</source>
        <translation>%1 (%2): узор № %3, %4</translation>
    </message>
    <message>
        <source>The starter designs</source>
        <translation>Готовые узоры</translation>
    </message>
    <message>
        <source>All two-colour designs of the round cord of 16 threads</source>
        <translation>Все двухцветные узоры круглого шнура из 16 нитей</translation>
    </message>
</context>
</TS>
